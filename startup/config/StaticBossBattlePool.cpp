/*
 * Builds a boss's row for one level from sixteen columns and finds it by templateId and level.
 * Columns 2 to 7 arrive as decimals and are cut to whole numbers, the skill and buff lists are
 * split on "#", and the last three columns hold skill descriptions.
 */
#include "startup/config/StaticBossBattlePool.h"

#include "startup/config/TableLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A decimal cell truncated toward zero; a value the integer cannot hold is a format error.
template <class T>
T Truncated(const TableCells& c, size_t col) {
    float v = std::trunc(c.Float(col));
    // The upper bound is written as -min because the int32_t maximum, as a float, rounds up to
    // 2147483648, one more than fits. Negating the whole test also rejects NaN, which fails both
    // comparisons.
    if (!(v >= static_cast<float>(std::numeric_limits<T>::min()) && v < -static_cast<float>(std::numeric_limits<T>::min())))
        TableCells::Fail(col, "number out of range: \"" + std::string(c.At(col)) + "\"");
    return static_cast<T>(v);
}

} // namespace

StaticBossBattleVo::StaticBossBattleVo(const TableCells& c) {
    level = c.Int(0);
    templateId = c.Int(1);
    hp = Truncated<int64_t>(c, 2);
    wugong = Truncated<int32_t>(c, 3);
    wufang = Truncated<int32_t>(c, 4);
    fagong = Truncated<int32_t>(c, 5);
    fafang = Truncated<int32_t>(c, 6);
    sudu = Truncated<int32_t>(c, 7);
    TableCodec::SplitEach(c.At(8), '#', [&](std::string_view item) {
        if (item.empty()) return;
        int32_t id = TableCells::IntOf(item, 8);
        // A repeated id keeps its first place: "5#7#5" gives 5, 7.
        if (std::find(skillId.begin(), skillId.end(), id) == skillId.end()) skillId.push_back(id);
    });
    TableCodec::SplitEach(c.At(9), '#', [&](std::string_view item) {
        if (!item.empty()) invalidBuff.push_back(TableCells::IntOf(item, 9));
    });
    rewardLow = c.Text(10);
    rewardFinish = c.Text(11);
    rewardEachChallenge = c.Text(12);
    for (size_t col = 13; col <= 15; ++col) {
        CellParts p = c.Bar(col);
        BossSkillInfo info;
        info.icon = p.Next();
        info.name = p.Next();
        info.desc = p.Next();
        info.chufaType = p.NextInt();
        skillInfo.push_back(std::move(info));
    }
}

const StaticBossBattleVo* StaticBossBattlePool::GetStaticDataVo(int32_t templateId, int32_t level) const {
    return TableLookup::FirstMatch(datapool,
                                   [&](const StaticBossBattleVo& r) { return r.templateId == templateId && r.level == level; });
}
