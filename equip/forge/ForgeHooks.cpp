/*
 * Gives the forge its outside values and opens the equipment detail. Readers fall back to 0 or an
 * empty string, so callers need no check for missing player data.
 */
#include "equip/forge/ForgeHooks.h"

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

ForgeHooks ForgeHooks::hooks;

int ForgeHooks::GuaJiLevel() {
    const DataPool* pool = DataPool::instance;
    // Both the player data and its hook slot may be absent; either case gives 0.
    return pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
}

int ForgeHooks::ZhuanShen() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
}

int ForgeHooks::RongLian() { return DataPool::instance ? DataPool::instance->roleVo.ronglian : 0; }

std::string ForgeHooks::RoleId() { return DataPool::instance ? DataPool::instance->roleVo.roleId : std::string(); }

void ForgeHooks::OpenEquipInfo(const std::shared_ptr<EquipVo>& piece, bool itemShow) {
    // A null piece opens nothing, not even the panel by id.
    if (!piece) return;
    if (hooks.openEquipInfo) {
        hooks.openEquipInfo(piece, itemShow);
        return;
    }
    ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
}
