/*
 * Models wax figures with attributes already parsed, so readers need not split cells, and a pool
 * that finds them by either of two ids.
 */
#pragma once
#include "startup/config/SkillAttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A wax figure with its level and breakthrough attributes.
struct StaticLaXiangVo {
    int32_t templateId = 0;
    std::string icon;
    std::string name;
    int32_t startLevel = 0;
    int32_t addLevel = 0;
    SkillAttributeVo maxStarAtt;
    SkillAttributeVo maxJieAtt;
    // Length varies by figure and may be zero, as it does for tupoAtt, so check the size before
    // indexing.
    std::vector<SkillAttributeVo> levelUpAtt;
    std::vector<SkillAttributeVo> tupoAtt;
    int32_t levelUpId = 0;
    int32_t itemId = 0;
    int32_t exchangePrice = 0;

    StaticLaXiangVo() = default;
    explicit StaticLaXiangVo(const TableCells& cells);
};

class StaticLaXiangPool : public StaticRowPool<StaticLaXiangVo> {
public:
    const StaticLaXiangVo* GetStaticDataVo(int32_t id) const;
    const StaticLaXiangVo* GetStaticDataVoByItemId(int32_t itemId) const;
};
