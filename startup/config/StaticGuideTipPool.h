#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A button tip, shown once the idle campaign has passed its level, and its fly-in.
struct StaticGuideTipVo {
    int32_t id = 0;
    std::string desc;
    int32_t level = 0;
    int32_t repeatLevel = 0;
    std::string repeatDesc;
    int32_t flyId = -1;
    std::string flyIcon;
    std::string flyDesc;
    std::string audio;
    std::string audio2;

    // A row made on the spot (the battle-speed fly-ins) starts from the defaults.
    StaticGuideTipVo() = default;
    explicit StaticGuideTipVo(const TableCells& cells);
};

class StaticGuideTipPool : public StaticRowPool<StaticGuideTipVo> {
public:
    const StaticGuideTipVo* GetStaticDataVo(int32_t id) const;
};
