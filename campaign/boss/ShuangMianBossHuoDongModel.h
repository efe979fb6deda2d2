#pragma once
#include <limits>

#include "campaign/boss/BossMeInfo.h"

// The two-faced boss event (pd 1129 boss data, pd 1130 own data). The boss has no HP of its own
// on the client: every boss push sets both figures to the largest value, so the bar stays full.
// Days 1 to 3 the boss is magic-immune, from day 4 physical-immune.
class ShuangMianBossHuoDongModel : public BossMeInfo {
public:
    static constexpr int kBossPd = 1129;
    static constexpr int kMePd = 1130;
    static constexpr int64_t kFullHp = std::numeric_limits<int64_t>::max();

    void UpdateBossData(const nlohmann::json& msg);
    // 0 before the first day arrives, 1 magic-immune (days 1 to 3), 2 physical-immune (day 4 on).
    int Phase() const { return day < 1 ? 0 : day <= 3 ? 1 : 2; }

    int64_t nowHp = 0;
    int64_t initHp = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t day = 0;
    int64_t nowBossDamage2 = 0;

protected:
    void ReadMore(const nlohmann::json& msg) override;
};
