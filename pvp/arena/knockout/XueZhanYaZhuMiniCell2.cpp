/*
 * Redraws a bout whenever Create runs: both heads, then unlit lines, then, once a winner exists
 * and may be shown, the loser greyed and the winner's lines lit. A null bout has Kong applied to
 * both pictures and goes no further.
 */
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell2.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "core/DataPool.h"

void XueZhanYaZhuMiniCell2::Fields(plat::FieldVisitor& v) {
    v.Field("group0", group0);
    v.Field("group1", group1);
    v.Field("icon0", icon0);
    v.Field("icon1", icon1);
    v.Field("lineUp", lineUp);
    v.Field("lineDown", lineDown);
}

void XueZhanYaZhuMiniCell2::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round) {
    xuezhanVo = std::move(vo);
    rank = round;
    const XueZhanBiWuVo* b = xuezhanVo.get();
    if (!b) {
        XueZhanUi::Kong(icon0.Get());
        XueZhanUi::Kong(icon1.Get());
        return;
    }
    XueZhanUi::Head(icon0.Get(), b->templateId1);
    XueZhanUi::Head(icon1.Get(), b->templateId2);
    // Both sets go dark first, since a cell given another bout would otherwise keep the earlier
    // winner's line lit.
    for (const auto* lines : {&lineUp, &lineDown})
        for (const auto& l : *lines) XueZhanUi::Line(l.Get(), false);
    const int winner = XueZhanUi::Winner(*b);
    if (winner == 0) return;
    const bool shown = XueZhanUi::FightsRevealed(rank, DataPool::ServerNow());
    // Before the reveal neither side is grey; with winner 1 revealed only group1 is.
    XueZhanUi::Grey(group0.Get(), shown && winner == 2);
    XueZhanUi::Grey(group1.Get(), shown && winner == 1);
    if (shown)
        for (const auto& l : winner == 1 ? lineUp : lineDown) XueZhanUi::Line(l.Get(), true);
}
