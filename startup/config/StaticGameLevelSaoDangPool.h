#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The diamond price of the n-th quick battle of the day.
struct StaticGameLevelSaoDangVo {
    int32_t time = 0;
    int32_t times = 0;
    int32_t rmb = 0;

    StaticGameLevelSaoDangVo() = default;
    explicit StaticGameLevelSaoDangVo(const TableCells& cells);
};

class StaticGameLevelSaoDangPool : public StaticRowPool<StaticGameLevelSaoDangVo> {
public:
    const StaticGameLevelSaoDangVo* GetStaticDataVo(int32_t id) const;
};
