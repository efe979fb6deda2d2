#pragma once
#include "startup/config/StaticPoolBase.h"
#include "startup/config/TalkVo.h"

#include <cstdint>
#include <vector>

// The stories told when assist heroes are placed beside a hero.
struct StaticZhuZhanJuQingVo {
    int32_t templateId = 0;
    std::vector<TalkVo> juqings;

    StaticZhuZhanJuQingVo() = default;
    explicit StaticZhuZhanJuQingVo(const TableCells& cells);
};

class StaticZhuZhanJuQingPool : public StaticRowPool<StaticZhuZhanJuQingVo> {
public:
    const StaticZhuZhanJuQingVo* GetStaticDataVo(int32_t templateId) const;
};
