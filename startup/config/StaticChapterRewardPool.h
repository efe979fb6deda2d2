/*
 * Defines a chapter's reward row and a pool that finds it by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The reward of a campaign chapter.
struct StaticChaperRewardVo {
    int32_t id = 0;
    std::string reward;
    std::string name;
    std::string desc;

    StaticChaperRewardVo() = default;
    explicit StaticChaperRewardVo(const TableCells& cells);
};

class StaticChapterRewardPool : public StaticRowPool<StaticChaperRewardVo> {
public:
    // Null when no chapter row has this id.
    const StaticChaperRewardVo* GetStaticDataVo(int32_t id) const;
};
