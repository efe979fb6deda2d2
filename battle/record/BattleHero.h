#pragma once
#include <cstdint>

// One combatant of a record, on the field or in reserve.
struct BattleHero {
    int32_t pos = 0;
    int32_t camp = 0;
    int32_t templeteId = 0;
    int32_t pifuId = 0;
    int64_t initHp = 0;
    int64_t hp = 0;
    int64_t startHp = 0;
    int64_t damage = 0;
    int64_t recover = 0;
    bool boss = false;
    int32_t numIndex = 0;
};
