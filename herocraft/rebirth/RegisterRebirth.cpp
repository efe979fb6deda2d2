/*
 * Registers the reincarnation screens with a given registry and queues the model part for
 * player-data roots. RegisterRebirthModels then works on one pool: it sets the factory, puts the
 * model's route ahead of the one already there, and points three count hooks at the same reader. A
 * route added to the pool afterwards is not chained here, so order of registration matters.
 */
#include "herocraft/rebirth/RegisterRebirth.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "herocraft/rebirth/ZhuanShenExpTipPanel.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/rebirth/ZhuanShengAttributePanel.h"
#include "herocraft/rebirth/ZhuanShengRewardPanel.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "herocraft/rebirth/ZhuanShengTaskPanel.h"
#include "hub/MainHubData.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"

namespace {
int Count() { return ZhuanShenModel::Count(); }
} // namespace

void RegisterRebirthModels(DataPool& pool) {
    pool.factories.zhuanShenModel = [] { return MakeOwnedService<ZhuanShenModel>(); };
    // The model takes the message first; the hub's copy of the count is the model's.
    auto it = pool.routes.find(ZhuanShenModel::kPd);
    // The shared pointer is copied out before SetRoute replaces the entry, which keeps the earlier
    // route alive inside the new one; it is null when there was none.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(ZhuanShenModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        if (!p.zhuanShenModel) return;
        p.zhuanShenModel->Update(m);
        if (then) (*then)(p, m);
        if (MainHubData::current) MainHubData::current->zhuanshen = p.zhuanShenModel->zhuanshen;
    });
    pool.hooks.zhuanshen = &Count;
    ConfigGameState::Get().zhuanshen = &Count;
    GameLevelHooks::hooks.zhuanshen = &Count;
}

void RegisterRebirth(plat::ComponentRegistry& registry) {
    registry.Register<ZhuanShengTaskPanel>();
    registry.Register<ZhuanShengTaskBar>();
    registry.Register<ZhuanShengRewardPanel>();
    registry.Register<ZhuanShengAttributePanel>();
    registry.Register<ZhuanShenExpTipPanel>();
    // The static runs its initialiser once per process, so registering the screens in a second
    // registry does not queue the model part again. Applied twice to one pool, the route would
    // chain to itself and update the model twice per message.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterRebirthModels);
        return true;
    }();
    (void)once;
}
