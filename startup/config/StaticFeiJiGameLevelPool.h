#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One spawn cell of a run segment: "id|num" or "id|num|x".
struct FeiJiRoleConfigVo {
    int32_t id = 0;
    int32_t num = 1;    // 1 when the part is empty
    int32_t x = -9999;  // a random position when the part is missing

    FeiJiRoleConfigVo() = default;
    FeiJiRoleConfigVo(std::string_view cell, size_t column);
};

// A band of run distance with the obstacles and pickups (or the scenery) it spawns.
struct StaticFeiJiGameLevelVo {
    int32_t startDis = 0;
    int32_t endDis = 0;  // exclusive; -1 only in the empty segment
    std::vector<FeiJiRoleConfigVo> enemies;
    std::vector<FeiJiRoleConfigVo> items;
    bool ifTip = false;

    StaticFeiJiGameLevelVo() = default;
    explicit StaticFeiJiGameLevelVo(const TableCells& cells);
};

// Two instances: the obstacle and pickup segments, and the scenery segments.
class StaticFeiJiGameLevelPool : public StaticRowPool<StaticFeiJiGameLevelVo> {
public:
    // The first band with startDis <= dis < endDis; none when no band covers it.
    const StaticFeiJiGameLevelVo* GetStaticDataVo(float dis) const;
    // The segment past the last band: no spawns, and no further change.
    static StaticFeiJiGameLevelVo GetEmpty();
};
