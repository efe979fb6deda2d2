#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One step of the aeroplane guide: the hole in the shade, the pointer and the hint.
struct StaticFeiJiGuideVo {
    int32_t id = 0;
    std::string icon;
    float x = 0;
    float y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool ifAuto = false;
    float anniuAlpha = 0;
    float allAlpha = 0;
    std::string anim;
    std::string desc;
    int32_t fangxiang = 0;  // 1 left, 2 top, 3 right, 4 bottom; 0 no hole
    std::string anchor;

    StaticFeiJiGuideVo() = default;
    explicit StaticFeiJiGuideVo(const TableCells& cells);
};

class StaticFeiJiGuidePool : public StaticRowPool<StaticFeiJiGuideVo> {
public:
    const StaticFeiJiGuideVo* GetStaticDataVo(int32_t id) const;
};
