#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One level of the ultimate talent.
struct StaticStarUpVo {
    int32_t star = 0;
    std::string needItem;  // "type|value" items joined by "#", split by the talent screen
    int32_t xiaoHao = 0;
    int32_t needLevel = 0;

    StaticStarUpVo() = default;
    explicit StaticStarUpVo(const TableCells& cells);
};

class StaticStarUpPool : public StaticRowPool<StaticStarUpVo> {
public:
    const StaticStarUpVo* GetStaticDataVo(int32_t id) const;
};
