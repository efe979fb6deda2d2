/*
 * Describes the objects of the aeroplane run, one row per kind, in a pool searched by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// An obstacle or scenery object of the aeroplane run.
struct StaticFeiJiEnemyVo {
    int32_t id = 0;
    std::string name;
    int32_t fuelCost = 0;
    // A whole number, unlike speed and horizonSpeed, which are read as floats.
    int32_t speedCost = 0;
    std::string icon;
    float speed = 0;
    float horizonSpeed = 0;
    std::string anim;
    int32_t gold = 0;
    bool ifTip = false;

    StaticFeiJiEnemyVo() = default;
    explicit StaticFeiJiEnemyVo(const TableCells& cells);
};

class StaticFeiJiEnemyPool : public StaticRowPool<StaticFeiJiEnemyVo> {
public:
    const StaticFeiJiEnemyVo* GetStaticDataVo(int32_t id) const;
};
