/*
 * Connects the reincarnation feature in two phases. Components registers its five screens and
 * gives the config and level code a function that reads the count; DataPool supplies the model's
 * factory, its message route and the pool's own count hook. The hooks hold a function, not a
 * number, so they can be set before any model exists and return the current count at each call.
 */
#include <nlohmann/json.hpp>

#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/rebirth/ZhuanShenExpTipPanel.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/rebirth/ZhuanShengAttributePanel.h"
#include "herocraft/rebirth/ZhuanShengRewardPanel.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "herocraft/rebirth/ZhuanShengTaskPanel.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"

namespace {

int ZhuanShenCount() { return ZhuanShenModel::Count(); }

} // namespace

// The main role's reincarnation, and the count every lower layer reads.
void RegisterRebirthFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<ZhuanShengTaskPanel>();
        registry.Register<ZhuanShengTaskBar>();
        registry.Register<ZhuanShengRewardPanel>();
        registry.Register<ZhuanShengAttributePanel>();
        registry.Register<ZhuanShenExpTipPanel>();
        ConfigGameState::Get().zhuanshen = &ZhuanShenCount;
        GameLevelHooks::hooks.zhuanshen = &ZhuanShenCount;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The reincarnation count every lower layer reads.
        pool.factories.zhuanShenModel = [] { return MakeOwnedService<ZhuanShenModel>(); };
        // The model takes the message first; the hub's copy of the count is the model's.
        pool.SetRoute(Opcodes::RESPONSE_ZHUANSHEN, [then = pool.RouteOf(Opcodes::RESPONSE_ZHUANSHEN)](DataPool& p, const nlohmann::json& m) {
            // The earlier route was captured before SetRoute replaced it. Without a model the
            // message stops here and that route does not run either; the same holds if Update
            // throws, so the hub's count then stays as it was.
            if (!p.zhuanShenModel) return;
            p.zhuanShenModel->Update(m);
            if (then) (*then)(p, m);
            HubReads::Get().zhuanshen = p.zhuanShenModel->zhuanshen;
        });
        pool.hooks.zhuanshen = &ZhuanShenCount;
        break;
    }
    }
}
