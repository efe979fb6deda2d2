/*
 * Declares the group-battle row and its pool; a row is built from table cells, or left with zeros
 * and empty texts by the default constructor.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The group-battle setting; no file fills its pool.
struct StaticGroupBattleConfigVo {
    int32_t id = 0;
    std::string desc;
    int32_t param1 = 0;
    std::string reward;

    StaticGroupBattleConfigVo() = default;
    explicit StaticGroupBattleConfigVo(const TableCells& cells);
};

class StaticGroupBattleConfigPool : public StaticRowPool<StaticGroupBattleConfigVo> {
public:
    const StaticGroupBattleConfigVo* GetStaticDataVo(int32_t id) const;
};
