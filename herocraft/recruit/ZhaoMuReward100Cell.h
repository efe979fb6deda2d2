#pragma once
#include <any>
#include <cstdint>

#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class RewardTenCell;

// One row of the hundred-pull result: a hero and how many times it came.
struct ZhaoMuRewardData {
    StaticHeroVo staticHeroVo;
    int num = 0;
};

class ZhaoMuReward100Cell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhaoMuReward100Cell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<RewardTenCell> rewardCell;
    plat::Ref<plat::UILabel> txtNum;
    ZhaoMuRewardData data;
};
