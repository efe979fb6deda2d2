#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

class EmailVo;

// One support mail: its text and, while its reward waits, the claim button.
class ZhenYingZhanYaZhuInfoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhenYingZhanYaZhuInfoBar)

    void Fields(plat::FieldVisitor& v) override;
    // The mailbox's mail (a shared_ptr<EmailVo>).
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;

    std::shared_ptr<EmailVo> emailVo;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> btnLingQu;

protected:
    void Start() override;
};
