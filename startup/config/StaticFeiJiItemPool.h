#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A pickup of the aeroplane run: coins, fuel, boost, formation, magnet or obstacles-to-gold.
struct StaticFeiJiItemVo {
    int32_t id = 0;
    std::string name;
    int32_t type = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    std::string icon;
    float speed = 0;
    int32_t height = 0;
    int32_t param4 = 0;

    StaticFeiJiItemVo() = default;
    explicit StaticFeiJiItemVo(const TableCells& cells);
};

class StaticFeiJiItemPool : public StaticRowPool<StaticFeiJiItemVo> {
public:
    const StaticFeiJiItemVo* GetStaticDataVo(int32_t id) const;
};
