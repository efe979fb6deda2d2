#pragma once
#include "startup/config/StaticPoolBase.h"

// The income of the exploration squads per hour and per point of combat power.
struct StaticTanSuoVo {
    float exp = 0;
    float gold = 0;

    StaticTanSuoVo() = default;
    explicit StaticTanSuoVo(const TableCells& cells);
};

class StaticTanSuoPool : public StaticRowPool<StaticTanSuoVo> {
public:
    // The first row; none only for an empty table.
    const StaticTanSuoVo* GetStaticDataVo() const;
};
