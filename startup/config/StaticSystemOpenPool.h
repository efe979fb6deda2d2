#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The unlock rule of a feature's panel.
struct StaticSystemOpenVo {
    int32_t panelId = 0;
    int32_t zhuansheng = 0;  // reincarnations needed; 0: the campaign level decides
    int32_t openLevel = 0;
    std::string desc;

    StaticSystemOpenVo() = default;
    explicit StaticSystemOpenVo(const TableCells& cells);
};

class StaticSystemOpenPool : public StaticRowPool<StaticSystemOpenVo> {
public:
    const StaticSystemOpenVo* GetStaticDataVo(int32_t panelId) const;
    // The first rule whose level is at or above the given level.
    const StaticSystemOpenVo* GetStaticDataVoByLevel(int32_t level) const;
};
