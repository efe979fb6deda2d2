#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

// The campaign screen's short tip of the experience bonuses in force (314): the reincarnation's
// while the role is below its level, and the challenge sign-in's; it closes itself after 3 s.
class ZhuanShenExpTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuanShenExpTipPanel)
    static constexpr float kShowTime = 3;
    static constexpr int kLaoQuBonus = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Ref<plat::UILabel> txtAdd;
    plat::Ref<plat::Widget> widgetContainer, objLaoQu, objZhuanSheng;
};
