/*
 * Get works out the cap afresh on each call from two optional hooks, Next steps within a cap
 * passed to it, and Apply spreads a chosen speed to the UI data, the running battle and local
 * storage.
 */
#include "battle/screens/BattleSpeedLimit.h"

#include <string>

#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZhuanShenPool.h"

BattleSpeedLimit::Limit BattleSpeedLimit::Get() {
    const DataPool* pool = DataPool::instance;
    // Without a pool or hook this counts as 0, so the idle level decides instead.
    const int zhuanshen = pool && pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
    if (zhuanshen >= 1) {
        StaticDataPool* tables = StaticDataPool::instance;
        const StaticZhuanShenVo* row =
            tables && tables->staticZhuanShenPool ? tables->staticZhuanShenPool->GetStaticDataVo(zhuanshen) : nullptr;
        // A missing row caps the speed at 1, yet the button still shows.
        return {row ? row->speed : 1, true};
    }
    const int level = pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
    if (level <= 10) return {1, false};
    if (level <= 39) return {2, true};
    if (level <= 200) return {3, true};
    if (level <= 600) return {4, true};
    if (level <= 1300) return {5, true};
    return {6, true};
}

int BattleSpeedLimit::Next(int now, int maxSpeed) { return now < maxSpeed ? now + 1 : 1; }

// The speed is taken as given, without a check against Get. The role id in the key keeps each
// role's preference apart.
void BattleSpeedLimit::Apply(int speed) {
    DataPool* pool = DataPool::instance;
    if (pool && pool->uiData) pool->uiData->nowBattleSpeed = speed;
    BattlePanel::SetTimeScale(speed);
    if (pool) localStorage::setItem(pool->roleVo.roleId + "nowBattleSpeed", std::to_string(speed));
}
