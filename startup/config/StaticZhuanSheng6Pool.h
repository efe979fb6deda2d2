#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <vector>

// The mastery skill of one hero, counted from the sixth reincarnation on.
struct StaticZhuanSheng6Vo {
    int32_t heroTempelateId = 0;
    std::vector<int32_t> taskIds;
    int64_t costJiBan = 0;
    int32_t costId = 0;  // cost group in "Config/SkillCost"
    float add = 0;

    StaticZhuanSheng6Vo() = default;
    explicit StaticZhuanSheng6Vo(const TableCells& cells);
};

class StaticZhuanSheng6Pool : public StaticRowPool<StaticZhuanSheng6Vo> {
public:
    const StaticZhuanSheng6Vo* GetStaticDataVo(int32_t heroTempelateId) const;
};
