/*
 * Holds fixed enemies with their skills already unpacked, so a lookup does no parsing, and finds
 * them by enemyId.
 */
#pragma once
#include "startup/config/SkillVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A fixed enemy hero of the simulated battles, with a complete attribute set.
struct StaticEnemyVo {
    // The lookup key; heroId is a separate column that the pool doesn't search.
    int32_t enemyId = 0;
    int32_t level = 0;
    int32_t liliang = 0;
    int32_t minjie = 0;
    int32_t zhili = 0;
    int32_t tizhi = 0;
    int32_t renxing = 0;
    int32_t shengming = 0;
    int32_t wugong = 0;
    int32_t fagong = 0;
    int32_t wufang = 0;
    int32_t fafang = 0;
    int32_t sudu = 0;
    int32_t baoji = 0;
    int32_t kangbao = 0;
    // In the order of the cell's pieces.
    std::vector<SkillVo> skills;
    int32_t heroId = 0;
    int32_t ifJueXing = 0;
    std::string heroName;
    int32_t pos = 0;
    int32_t star = 6;  // never read from the file
    // Keeps this default too, since the row constructor doesn't assign it.
    int32_t jie = 6;

    StaticEnemyVo() = default;
    explicit StaticEnemyVo(const TableCells& cells);
};

class StaticEnemyPool : public StaticRowPool<StaticEnemyVo> {
public:
    const StaticEnemyVo* GetStaticDataVo(int32_t enemyId) const;
};
