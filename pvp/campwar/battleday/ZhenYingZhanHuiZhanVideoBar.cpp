/*
 * Fills a replay row with the winner on side 1 and the loser on side 2, whichever of them
 * attacked. The base Create stores the fight first, and everything here is read from that stored
 * record.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoBar.h"

#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/TextMeasurer.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"
#include "pvp/replay/RoundResultPanel.h"

void ZhenYingZhanHuiZhanVideoBar::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanHuiZhanReplayBar::Fields(v);
    v.Field("icon1", icon1);
    v.Field("icon2", icon2);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtLianSheng1", txtLianSheng1);
    v.Field("txtLianSheng2", txtLianSheng2);
}

void ZhenYingZhanHuiZhanVideoBar::Create(const EventParam& obj) {
    ZhenYingZhanHuiZhanReplayBar::Create(obj);
    // Without a fight the widgets keep what they showed before, and the base button does nothing.
    if (!logVo) return;
    const ZhenYingLogVo& e = *logVo;
    // Any value other than 1 counts as a win for the defender.
    const bool attackerWon = e.winCamp == 1;
    // other players' names print as typed, whatever brackets they hold
    ScreenKit::Text(txtName1, plat::TextMeasurer::EscapeMarkup(attackerWon ? e.attackRoleName : e.defenceRoleName));
    ScreenKit::Text(txtName2, plat::TextMeasurer::EscapeMarkup(attackerWon ? e.defenceRoleName : e.attackRoleName));
    RoundResultPanel::HeroHead(icon1, attackerWon ? e.attackRoleTId : e.defenceRoleTId);
    RoundResultPanel::HeroHead(icon2, attackerWon ? e.defenceRoleTId : e.attackRoleTId);
    // Exactly one streak label is visible. With zj false and liansheng 3, the winner's side shows
    // "3"; with zj true the same number stands on the loser's side.
    ScreenKit::Show(txtLianSheng1, !e.zj);
    ScreenKit::Show(txtLianSheng2, e.zj);
    ScreenKit::Text(e.zj ? txtLianSheng2 : txtLianSheng1, std::to_string(e.liansheng));
}
