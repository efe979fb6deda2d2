/*
 * Turns one fight record into a coloured sentence and places the replay button behind it. Create
 * lets the base class take the record, then sets the text, and last measures the label to position
 * the button.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogBar.h"

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/Widget.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"
#include "ui/text/AITool.h"

std::string ZhenYingZhanHuiZhanLogBar::LogText(const ZhenYingLogVo& vo, const std::string& myName) {
    const MyDateTime at(vo.time / 1000, 8);
    // Names come from other players: escaped, so a "[" in one prints as typed and cannot recolour the line.
    const auto name = [&myName](const std::string& n) {
        // Green marks the player's own name, red everyone else's.
        return std::string(n == myName ? "[168a1b]" : "[d92626]") + plat::TextMeasurer::EscapeMarkup(n) + "[-]";
    };
    // Any value but 1 counts as a win for the defender.
    const bool attackerWon = vo.winCamp == 1;
    const std::string winner = name(attackerWon ? vo.attackRoleName : vo.defenceRoleName);
    const std::string loser = name(attackerWon ? vo.defenceRoleName : vo.attackRoleName);
    std::string s = std::to_string(at.Hour()) + ":" + AITool::SetNumTo2Lenth(at._minute) + " ";
    const std::string streak = std::to_string(vo.liansheng);
    // An ended streak belonged to the loser, so the loser is named first; otherwise the count is
    // the winner's.
    if (vo.zj) s += loser + "[ffeacb]的" + streak + "连胜被[-]" + winner + "[ffeacb]终结[-]";
    else s += winner + "[ffeacb]战胜了[-]" + loser + "[ffeacb]取得了" + streak + "连胜[-]";
    return s;
}

void ZhenYingZhanHuiZhanLogBar::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanHuiZhanReplayBar::Fields(v);
    v.Field("txtLog", txtLog);
}

void ZhenYingZhanHuiZhanLogBar::Create(const EventParam& obj) {
    ZhenYingZhanHuiZhanReplayBar::Create(obj);
    plat::UILabel* label = txtLog.Get();
    if (!logVo || !label) return;
    const DataPool* pool = DataPool::instance;
    label->SetText(LogText(*logVo, pool ? pool->roleVo.roleName : std::string()));
    if (plat::GameObject* b = btnVideo.Get()) {
        const plat::Widget* w = b->GetComponent<plat::Widget>();
        plat::Vec3 p = b->localPosition();
        // Needs the text set first, as the printed width depends on it. A text 300 wide in a label
        // at x 20 with a button 40 wide gives 300 + 20 + 20 = 340, the button's centre.
        p.x = label->printedSize().x + label->gameObject()->localPosition().x + float((w ? w->width() : 0) / 2);
        b->SetLocalPosition(p);
    }
}
