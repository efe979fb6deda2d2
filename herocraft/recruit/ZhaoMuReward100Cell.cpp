/*
 * Fills one list row from a ZhaoMuRewardData handed over as std::any.
 */
#include "herocraft/recruit/ZhaoMuReward100Cell.h"

#include "herocraft/recruit/RewardTenCell.h"
#include "platform/widgets/UILabel.h"

void ZhaoMuReward100Cell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("rewardCell", rewardCell);
    v.Field("txtNum", txtNum);
}

void ZhaoMuReward100Cell::Create(const std::any& d) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // payload leaves the row unchanged.
    const auto* row = std::any_cast<ZhaoMuRewardData>(&d);
    if (!row) return;
    data = *row;
    if (RewardTenCell* c = rewardCell.Get()) c->Create(data.staticHeroVo);
    if (plat::UILabel* l = txtNum.Get()) l->SetText("x" + std::to_string(data.num));
}
