#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One of the three skill descriptions shown for a boss: "icon|name|desc|trigger".
struct BossSkillInfo {
    std::string icon;
    std::string name;
    std::string desc;
    int32_t chufaType = 0;
};

// A boss at one level, of the world boss or of a boss event.
struct StaticBossBattleVo {
    int32_t level = 0;
    int32_t templateId = 0;
    int64_t hp = 0;
    int32_t wugong = 0;
    int32_t wufang = 0;
    int32_t fagong = 0;
    int32_t fafang = 0;
    int32_t sudu = 0;
    std::vector<int32_t> skillId;      // no repeats
    std::vector<int32_t> invalidBuff;  // repeats kept
    std::string rewardLow;
    std::string rewardFinish;
    std::string rewardEachChallenge;
    std::vector<BossSkillInfo> skillInfo;

    StaticBossBattleVo() = default;
    explicit StaticBossBattleVo(const TableCells& cells);
};

// Two instances: the world boss ("Config/Boss") and the boss events ("Config/BossHuoDong").
class StaticBossBattlePool : public StaticRowPool<StaticBossBattleVo> {
public:
    const StaticBossBattleVo* GetStaticDataVo(int32_t templateId, int32_t level) const;
};
