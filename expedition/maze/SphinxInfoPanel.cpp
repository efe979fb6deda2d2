/*
 * Shows the verdict on a riddle answer and, when destroyed, passes the same node on: 9, 10, 13 and
 * 14 to the result panel, 11 and 12 to the fight.
 */
#include "expedition/maze/SphinxInfoPanel.h"

#include "expedition/maze/MazeUi.h"
#include "ui/widgets/ScreenKit.h"

void SphinxInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
}

void SphinxInfoPanel::Draw() {
    const int type = Type();
    if (type == 9) ScreenKit::Text(txtDesc, "聪明人，这是你应得的奖励！");
    else if (type >= 10 && type <= 14) ScreenKit::Text(txtDesc, "没有学识的人不配活着，接受神的制裁吧！");
}

void SphinxInfoPanel::OnDestroyed() {
    // Type and node are taken before the base teardown because the next dialog needs them
    // afterwards.
    const int type = Type();
    const int32_t p = pos, l = line;
    BasePanel::OnDestroyed();
    if (type == 9 || type == 10 || type == 13 || type == 14) MazeDialog::Open(PANEL_ID::SphinxBuffPanel, p, l);
    else if (type == 11 || type == 12) MazeDialog::Open(PANEL_ID::YuanZhengBattleInfoPanel, p, l);
}
