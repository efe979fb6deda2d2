/*
 * Shows a single player's ranking row by handing the RankVo to one of three row widgets, chosen by
 * RankingPanel::nowRankType. The three are hidden before the choice, so a panel reused for another
 * kind of board does not keep the earlier row visible.
 */
#include "shop/ranking/RankTopInfoPanel.h"

#include "shop/ranking/RankVo.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingPanel.h"
#include "shop/ranking/RankingXueZhanBar.h"

void RankTopInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("rankingMe", rankingMe);
    v.Field("rankingBossMe", rankingBossMe);
    v.Field("rankingXueZhanMe", rankingXueZhanMe);
}

void RankTopInfoPanel::Create(std::shared_ptr<RankVo> vo) {
    rankVo = std::move(vo);
    Show();
}

void RankTopInfoPanel::Show() {
    BasePanel::Show();
    EndlessScrollerBar* rows[] = {rankingMe.Get(), rankingBossMe.Get(), rankingXueZhanMe.Get()};
    for (EndlessScrollerBar* r : rows)
        if (r) r->gameObject()->SetActive(false);
    const int kind = RankingPanel::nowRankType;
    // Kind 5 takes the boss row, kind 8 the XueZhan row and other kinds the general one; the
    // indexes follow the order of rows.
    EndlessScrollerBar* row = rows[kind == 5 ? 1 : kind == 8 ? 2 : 0];
    // The manager shows the panel on opening, before the opener hands it the row.
    if (!row || !rankVo) return;
    row->gameObject()->SetActive(true);
    row->Create(rankVo);
}
