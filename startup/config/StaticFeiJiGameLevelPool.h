#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <functional>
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

// One scheduled spawn: what, where across, and at which run distance.
struct FeiJiRoleDetailVo {
    int32_t id = 0;
    int32_t x = 0;
    float y = 0;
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

    // The spawns of the band, a new list on every call, sorted by distance. Each copy of an
    // obstacle cell falls in its own equal sub-band; the pickups share the sub-bands in cell order,
    // each pushed on by the height of the pickup row before it.
    std::vector<FeiJiRoleDetailVo> GetEnemyArr() const;
    std::vector<FeiJiRoleDetailVo> GetItemArr() const;
    static int Sort(const FeiJiRoleDetailVo& o1, const FeiJiRoleDetailVo& o2);

    // Where in its sub-band a spawn falls: uniform in [0, 0.99] by default, replaceable for tests.
    static std::function<float()> random;
};

// Two instances: the obstacle and pickup segments, and the scenery segments.
class StaticFeiJiGameLevelPool : public StaticRowPool<StaticFeiJiGameLevelVo> {
public:
    // The first band with startDis <= dis < endDis; none when no band covers it.
    const StaticFeiJiGameLevelVo* GetStaticDataVo(float dis) const;
    // The segment past the last band: no spawns, and no further change.
    static StaticFeiJiGameLevelVo GetEmpty();
};
