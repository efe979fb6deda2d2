#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

// The set pieces appraisal can yield for one wear position at the player's level.
class JianDingTaoZhuangListPanel : public BasePanel {
public:
    PLAT_COMPONENT(JianDingTaoZhuangListPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int type);
    void ShowView();

    plat::Ref<plat::UILabel> txtTaoZhuangName;
    plat::Ref<plat::Widget> bg;
    int nowType = 0;
};
