#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// An aeroplane achievement step of one attribute kind.
struct StaticFeiJiChengJiuVo {
    int32_t id = 0;
    int32_t att = 0;       // attribute kind 1 to 3
    int32_t chengjiu = 0;  // achievement points needed
    int32_t add = 0;
    std::string desc;
    std::string icon;
    std::string icon2;

    StaticFeiJiChengJiuVo() = default;
    explicit StaticFeiJiChengJiuVo(const TableCells& cells);
};

class StaticFeiJiChengJiuPool : public StaticRowPool<StaticFeiJiChengJiuVo> {
public:
    const StaticFeiJiChengJiuVo* GetStaticDataVo(int32_t id) const;
    std::vector<const StaticFeiJiChengJiuVo*> GetStaticDatas(int32_t att) const;
};
