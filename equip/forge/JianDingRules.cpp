/*
 * Computes the appraisal price and the set pieces a position can yield from the static tables and
 * the player values ForgeHooks supplies. Nothing is cached, so each call reflects the current
 * level, talent and campaign drops.
 */
#include "equip/forge/JianDingRules.h"

#include <set>

#include "core/DataPool.h"
#include "equip/forge/ForgeHooks.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipJianDingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"

namespace {

// The id of a reward string "type|id|count"; empty when it has no middle field.
std::string MiddleField(const std::string& reward) {
    // "2|1043|1" gives "1043", and so does "2|1043" with no second bar.
    const size_t a = reward.find('|');
    if (a == std::string::npos) return {};
    const size_t b = reward.find('|', a + 1);
    return reward.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

} // namespace

int JianDingRules::BaseCost() {
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticEquipJianDingVo* row =
        tables && tables->staticEquipJianDingPool ? tables->staticEquipJianDingPool->GetStaticDataVo(level) : nullptr;
    if (!row) {
        // The levels already logged are remembered for the whole run, because the price is asked
        // for repeatedly.
        static std::set<int> named;
        if (named.insert(level).second) plat::Log::Error("JianDing: no Config/EquipJianDing row for level " + std::to_string(level));
        return 0;
    }
    return row->ronglianzhi;
}

// Multiplying before dividing keeps the precision: base 125 with 10 percent off gives 11250 / 100
// = 112.
int JianDingRules::ShownPrice() { return BaseCost() * (100 - ForgeHooks::JianDingPercent()) / 100; }

bool JianDingRules::CanAfford() { return ShownPrice() <= ForgeHooks::RongLian(); }

// Both bounds are multiples of 5 before clamping. Level 42 gives 5 * (39 / 5) = 35 and 5 * (49 /
// 5) = 45; level 3 gives 0 and 10, and the lower bound is raised to 1.
std::pair<int, int> JianDingRules::LevelWindow(int level) {
    int lo = 5 * ((level - 3) / 5);
    int hi = 5 * ((level + 7) / 5);
    if (lo < 1) lo = 1;
    if (hi > 999) hi = 1000;
    return {lo, hi};
}

std::pair<int, int> JianDingRules::LevelWindow() {
    const std::optional<int> level = ForgeHooks::MainRoleLevel();
    return level ? LevelWindow(*level) : std::pair<int, int>{1, 1};
}

std::vector<const StaticEquipVo*> JianDingRules::AppraisableSetRows(int position) {
    std::vector<const StaticEquipVo*> out;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticEquipPool) return out;
    const auto [lo, hi] = LevelWindow();
    std::set<std::string> dropped;
    // An entry without an id field adds an empty string, which no row id can equal.
    for (const std::string& reward : ForgeHooks::RewardFuBenDrop()) dropped.insert(MiddleField(reward));
    for (const StaticEquipVo* row : tables->staticEquipPool->GetTaoZhuangByPos(position)) {
        // Both ends of the level window are included.
        if (!row || row->zhuangdeng < lo || row->zhuangdeng > hi) continue;
        if (dropped.count(std::to_string(row->id))) continue;
        out.push_back(row);
    }
    return out;
}

std::string JianDingRules::SetLines(int position) {
    std::string text;
    for (const StaticEquipVo* row : AppraisableSetRows(position)) text += row->name + "(" + AITool::GetBodyWareType(*row) + ")\n";
    return text;
}
