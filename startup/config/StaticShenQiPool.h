#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One artifact; its id is the template id of the hero it belongs to.
struct StaticShenQiVo {
    int32_t templateId = 0;
    int32_t skillId = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t jihuoCost = 0;
    std::vector<int32_t> task;  // ids of "Config/ShenQiTask" rows needed before activation
    int32_t shuaxinCost = 0;
    std::string desc2;

    StaticShenQiVo() = default;
    explicit StaticShenQiVo(const TableCells& cells);
};

class StaticShenQiPool : public StaticRowPool<StaticShenQiVo> {
public:
    const StaticShenQiVo* GetStaticDataVo(int32_t templateId) const;
};
