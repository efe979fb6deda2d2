#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

// One level of the rules panel's list; a click shows that level.
class JiaYuanRuleBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanRuleBar)
    struct Data {
        int type = 0; // 0 field levels, 1 pet levels
        int level = 0;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void ShowView();
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtLevel;
    int level = 0;
    int type = 0;
};
