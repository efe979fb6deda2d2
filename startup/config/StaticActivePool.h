#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One row of an activity (growth plan, single and cumulative recharge, ...), told apart by activeType.
struct StaticActiveVo {
    int32_t id = 0;
    int32_t activeType = 0;
    std::vector<int32_t> param;
    std::string reward;
    std::string desc;
    int32_t week = 0;
    std::string icon;
    int32_t dangci = 0;

    StaticActiveVo() = default;
    explicit StaticActiveVo(const TableCells& cells);
};

class StaticActivePool : public StaticRowPool<StaticActiveVo> {
public:
    const StaticActiveVo* GetStaticDataVoById(int32_t id) const;
    // Rows of the type whose week is the given one or 0 (every week).
    std::vector<const StaticActiveVo*> GetStaticDataVo(int32_t activeType, int32_t week) const;
    std::vector<const StaticActiveVo*> GetStaticDataVoByType(int32_t activeType) const;
    std::vector<const StaticActiveVo*> GetStaticQianDaoVo(int32_t activeType, int32_t day) const;
    // The cumulative-recharge rows to show for the tier dangci at a total recharge of pay.
    std::vector<const StaticActiveVo*> GetStaticLeiChongVo(int32_t pay, int32_t dangci) const;
};
