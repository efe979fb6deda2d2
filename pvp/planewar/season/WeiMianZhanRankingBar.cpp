/*
 * Draws one ranking row from a shared RankVo: the row writes the score itself and leaves head,
 * rank, level, name and stars to RankRowUi::Draw. The ranking panel uses the same class for the
 * pinned row and overwrites its score after Create.
 */
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"

#include "ui/widgets/ScreenKit.h"
#include "hero/view/HeroStarComponent.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankVo.h"

void WeiMianZhanRankingBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("imgRank", imgRank);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtRank", txtRank);
    v.Field("txtLv", txtLv);
    v.Field("txtName", txtName);
    v.Field("txtWeiShangBang", txtWeiShangBang);
    v.Field("objTeamMember", objTeamMember);
    v.Field("heroStar", heroStar);
}

void WeiMianZhanRankingBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data);
    // Data that is not exactly a shared RankVo, or holds a null one, ends here with the labels
    // untouched.
    rankVo = vo ? *vo : nullptr;
    if (!rankVo) return;
    ScreenKit::Text(txtJiFen, std::to_string(rankVo->jifen));
    ScreenKit::Show(imgRank, false);
    // The widgets are passed by position, so their order must match the fields of the struct that
    // Draw takes.
    RankRowUi::Draw({iconHead.Get(), txtRank.Get(), txtWeiShangBang.Get(), txtLv.Get(), txtName.Get(), heroStar.Get(),
                       objTeamMember.Get()},
                      *rankVo);
}
