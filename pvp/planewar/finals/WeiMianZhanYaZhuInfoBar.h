#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

class EmailVo;

// One support mail: its text and, with a reward, the claim button or the claimed mark. A click
// on the row claims as the button does.
class WeiMianZhanYaZhuInfoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanYaZhuInfoBar)
    struct Args {
        std::shared_ptr<EmailVo> mail;
        std::function<void(const std::string&)> cb; // receives the mail's text on a click
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;

    std::shared_ptr<EmailVo> emailVo;
    std::function<void(const std::string&)> cb;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> btnLingQu, objYiLingQu;

protected:
    void Start() override;
};
