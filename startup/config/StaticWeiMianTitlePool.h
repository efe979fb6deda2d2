#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The look of a plane-war title from one title level on.
struct StaticWeiMianTitleVo {
    int32_t titleId = 0;
    int32_t level = 0;
    std::string icon;
    std::string duihuakuangIcon;
    std::string duihuakuangIconZX;
    std::string duihuakuangIconYX;
    std::string duihuakuangIconYS;
    std::string eft;
    std::string font;
    std::string fontBg;

    StaticWeiMianTitleVo() = default;
    explicit StaticWeiMianTitleVo(const TableCells& cells);
};

class StaticWeiMianTitlePool : public StaticRowPool<StaticWeiMianTitleVo> {
public:
    // The title's row of the highest level from 1 up to the given level; on equal levels the first.
    const StaticWeiMianTitleVo* GetStaticDataVo(int32_t id, int32_t level) const;
};
