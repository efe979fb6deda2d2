#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// An NPC of the hub; no file fills its pool.
struct StaticNpcVo {
    int32_t templeteId = 0;
    std::string heroName;
    std::string resName;
    std::string animateName;
    int32_t px = 0;
    std::string dialog;
    int32_t systemId = 0;

    StaticNpcVo() = default;
    explicit StaticNpcVo(const TableCells& cells);
};

class StaticNpcPool : public StaticRowPool<StaticNpcVo> {
public:
    const StaticNpcVo* GetStaticDataVo(int32_t id) const;
};
