#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry of a help page; no file fills its pool.
struct StaticHelpVo {
    int32_t helpType = 0;
    int32_t systemId = 0;
    std::string systemName;
    std::string desc;
    std::string icon;

    StaticHelpVo() = default;
    explicit StaticHelpVo(const TableCells& cells);
};

class StaticHelpPool : public StaticRowPool<StaticHelpVo> {
public:
    std::vector<const StaticHelpVo*> GetStaticDataVo(int32_t id) const;
};
