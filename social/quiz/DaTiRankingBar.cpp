/*
 * Draws one ranking row from a RankVo. The data arrives either wrapped in std::any or directly as
 * a shared pointer; both ways store it in rankVo and end in Show, which can be called again to
 * redraw the same entry.
 */
#include "social/quiz/DaTiRankingBar.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankVo.h"
#include "social/quiz/DaTiModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/ScreenKit.h"

void DaTiRankingBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("txtRank", txtRank);
    v.Field("imgWeiShangBang", imgWeiShangBang);
    v.Field("txtName", txtName);
    v.Field("txtTime", txtTime);
    v.Field("txtJiFen", txtJiFen);
}

void DaTiRankingBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The any must hold exactly a shared_ptr<RankVo>. Anything else becomes null, and Show then
    // leaves the widgets untouched.
    const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data);
    Create(vo ? *vo : nullptr);
}

void DaTiRankingBar::Create(std::shared_ptr<RankVo> vo) {
    rankVo = std::move(vo);
    Show();
}

void DaTiRankingBar::Show() {
    if (!rankVo) return;
    ScreenKit::Show(imgWeiShangBang, false);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(rankVo->templateId) : nullptr;
    // An unknown hero template keeps the picture the row already had.
    if (plat::UITexture* head = iconHead.Get(); head && hero) head->SetTexture("PicRes/heroIcon/" + hero->icon);
    ScreenKit::Literal(txtName, rankVo->roleName);
    ScreenKit::Text(txtRank, std::to_string(rankVo->rank));
    // Rank 0 means not on the board: the number is hidden and the mark shown instead.
    const bool ranked = rankVo->rank != 0;
    if (plat::UILabel* r = txtRank.Get()) r->gameObject()->SetActive(ranked);
    ScreenKit::Show(imgWeiShangBang, !ranked);
    ScreenKit::Text(txtJiFen, std::to_string(rankVo->jifen));
    ScreenKit::Text(txtTime, DaTiModel::TimeText(rankVo->totalTime, DaTiModel::kHourRanking));
}
