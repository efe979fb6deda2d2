#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One camp of the camp war with its hero and lines.
struct StaticZhenYingListVo {
    int32_t id = 0;
    std::string name;
    int32_t heroid = 0;
    std::string icon;
    std::vector<std::string> talks;

    StaticZhenYingListVo() = default;
    explicit StaticZhenYingListVo(const TableCells& cells);
};

class StaticZhenYingListPool : public StaticRowPool<StaticZhenYingListVo> {
public:
    const StaticZhenYingListVo* GetStaticDataVo(int32_t id) const;
};
