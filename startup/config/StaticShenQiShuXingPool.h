#pragma once
#include "startup/config/SkillAttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The bonus of one artifact slot and the attribute levels it needs.
struct StaticShenQiShuXingVo {
    int32_t templateId = 0;
    std::vector<std::string> needShuXing;  // "type|level" items, "0|0" items dropped
    std::vector<SkillAttributeVo> addShuXing;
    int32_t pos = 0;

    StaticShenQiShuXingVo() = default;
    explicit StaticShenQiShuXingVo(const TableCells& cells);
};

class StaticShenQiShuXingPool : public StaticRowPool<StaticShenQiShuXingVo> {
public:
    // Every row of the artifact's slot; an empty list, never none.
    std::vector<const StaticShenQiShuXingVo*> GetStaticDataVo(int32_t templateId, int32_t pos) const;
};
