#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <vector>

// One member of a pickup formation, placed from the formation's origin.
struct TempVo {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;  // downwards
};

// A formation of pickups.
struct StaticFeiJiItemSetVo {
    int32_t id = 0;
    std::vector<TempVo> items;
    float width = 0;  // the members' x span, the origin always inside it

    StaticFeiJiItemSetVo() = default;
    explicit StaticFeiJiItemSetVo(const TableCells& cells);
};

class StaticFeiJiItemSetPool : public StaticRowPool<StaticFeiJiItemSetVo> {
public:
    const StaticFeiJiItemSetVo* GetStaticDataVo(int32_t id) const;
};
