#pragma once
#include "campaign/boss/BossMeInfo.h"

// The boss event (pd 1089 boss data, pd 1090 own data), open from startTime to endTime.
class BossHuoDongModel : public BossMeInfo {
public:
    static constexpr int kBossPd = 1089;
    static constexpr int kMePd = 1090;
    // The boss row of "Config/BossHuoDong": this template at level 1.
    static constexpr int kTemplateId = 81000052;

    void UpdateBossData(const nlohmann::json& msg);

    int64_t nowHp = 0;
    int64_t initHp = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};
