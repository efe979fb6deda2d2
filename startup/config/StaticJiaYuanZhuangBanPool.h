#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A decoration of the home: furniture of the own home or a visitor item.
struct StaticJiaYuanZhuangBanVo {
    int32_t id = 0;
    int32_t price = 0;
    std::string icon;
    int32_t part = 0;
    int32_t layer = 0;
    int32_t theme = 0;
    std::string desc;
    std::string eft;  // "null" for a plain picture
    int32_t width = 0;
    int32_t height = 0;
    int32_t jiajuType = 1;
    int32_t itemTime = 0;
    std::string itemDesc;

    StaticJiaYuanZhuangBanVo() = default;
    explicit StaticJiaYuanZhuangBanVo(const TableCells& cells);
};

class StaticJiaYuanZhuangBanPool : public StaticRowPool<StaticJiaYuanZhuangBanVo> {
public:
    const StaticJiaYuanZhuangBanVo* GetStaticDataVo(int32_t id) const;
    std::vector<const StaticJiaYuanZhuangBanVo*> GetStaticDataVoByTheme(int32_t theme) const;
};
