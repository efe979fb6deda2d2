#pragma once
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanListPanel.h"

// The battle log (panel 1130): one coloured sentence per fight in arrival order. While the list
// stands at its end, new fights come into view; once dragged, it stays where the player left it.
class ZhenYingZhanHuiZhanLogPanel : public ZhenYingZhanHuiZhanListPanel {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanLogPanel)

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {}) override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnVideo;

protected:
    void Start() override;
};
