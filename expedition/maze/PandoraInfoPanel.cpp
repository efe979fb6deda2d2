/*
 * Shows one line of text chosen by the event's type, and when destroyed opens the next dialog for
 * the same node: 5 and 6 go to the result, 7 and 8 to the fight.
 */
#include "expedition/maze/PandoraInfoPanel.h"

#include "expedition/maze/MazeUi.h"
#include "ui/widgets/ScreenKit.h"

void PandoraInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
}

void PandoraInfoPanel::Draw() {
    switch (Type()) {
    case 5: return ScreenKit::Text(txtDesc, "魔盒打开，你获得了宝藏！");
    case 6: return ScreenKit::Text(txtDesc, "魔盒打开，你被一股邪气附身！");
    case 7: return ScreenKit::Text(txtDesc, "魔盒打开，你遭遇了一场普通战斗！");
    case 8: return ScreenKit::Text(txtDesc, "魔盒打开，你遭遇了一场精英战斗！");
    default: return;
    }
}

void PandoraInfoPanel::OnDestroyed() {
    // Type and node are copied before the base teardown, so the follow-up dialog does not depend
    // on this panel's members.
    const int type = Type();
    const int32_t p = pos, l = line;
    BasePanel::OnDestroyed();
    if (type == 5 || type == 6) MazeDialog::Open(PANEL_ID::PandoraPanel, p, l);
    else if (type == 7 || type == 8) MazeDialog::Open(PANEL_ID::YuanZhengBattleInfoPanel, p, l);
}
