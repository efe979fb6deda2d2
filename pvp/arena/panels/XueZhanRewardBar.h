#pragma once
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class EmailVo;

// One support mail: its text and, while its reward waits, the claim button. Only the button
// answers taps.
class XueZhanRewardBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(XueZhanRewardBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> btnLingQu;
    std::shared_ptr<EmailVo> emailVo;

protected:
    void Start() override;
};
