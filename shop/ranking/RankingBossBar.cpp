/*
 * Draws a boss-damage row and supplies the short number format that RankTopCell uses as well.
 * Create keeps the RankVo from the std::any, or the earlier one if the type does not match, and
 * Show fills the labels and then decides whether the total is visible.
 */
#include "shop/ranking/RankingBossBar.h"

#include "core/DataPool.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankRowUi.h"

void RankingBossBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("nowDamage", nowDamage);
    v.Field("allDamage", allDamage);
    v.Field("txtRank", txtRank);
    v.Field("txtWeiShangBang", txtWeiShangBang);
    v.Field("txtLv", txtLv);
    v.Field("txtName", txtName);
    v.Field("heroStar", heroStar);
    v.Field("objTeamMember", objTeamMember);
}

std::string RankingBossBar::ZipNum(int64_t n) {
    if (n <= 99999) return std::to_string(n);
    if (n <= 99999999) return std::to_string(n / 10000) + "万";
    // Digits below 万 are cut off, not rounded: 199999 gives 19万. For 234567890 the rest is
    // 34567890, giving 2亿3456万; for 100009999 it is 9999, so the 万 part is dropped and 1亿 remains.
    const int64_t r = n % 100000000;
    if (r <= 9999) return std::to_string(n / 100000000) + "亿";
    return std::to_string(n / 100000000) + "亿" + std::to_string(r / 10000) + "万";
}

void RankingBossBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    if (const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data)) rankVo = *vo;
    Show();
}

void RankingBossBar::Show() {
    PATCH_HOOK("RankingBossBar.Show", this);
    if (!rankVo) return;
    if (nowDamage) nowDamage->SetText(ZipNum(rankVo->bossTotalDamage));
    if (allDamage) allDamage->SetText(ZipNum(rankVo->bossNowDamage));
    RankRowUi::Draw({iconHead.Get(), txtRank.Get(), txtWeiShangBang.Get(), txtLv.Get(), txtName.Get(), heroStar.Get(),
                       objTeamMember.Get()},
                      *rankVo);
    const DataPool* pool = DataPool::instance;
    // The kind comes from the rank model here, not from RankingPanel::nowRankType. Without a model
    // it is 0, which leaves the total visible.
    const int kind = pool && pool->rankModel ? pool->rankModel->rankType : 0;
    if (nowDamage) nowDamage->gameObject()->SetActive(kind != 6 && kind != 10 && kind != 11);
}
