/*
 * Registers the artifact components and queues the model setup, which DataPool holds in its list
 * of feature registrations. That setup installs the model factory and three routes, each of which
 * updates the model, rebuilds the red dots' copy from it and then hands the message to the route
 * it replaced. The red dots thus read a snapshot and need no access to the model itself.
 */
#include "herocraft/artifact/RegisterArtifact.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiHeroBar.h"
#include "herocraft/artifact/ShenQiHeroCell.h"
#include "herocraft/artifact/ShenQiHeroPosBar.h"
#include "herocraft/artifact/ShenQiInfoPanel.h"
#include "herocraft/artifact/ShenQiLevelUpCell.h"
#include "herocraft/artifact/ShenQiListBar.h"
#include "herocraft/artifact/ShenQiListPanel.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPanel.h"
#include "herocraft/artifact/ShenQiShuXingPanel.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "herocraft/artifact/ShenQiTaskMainPanel.h"
#include "herocraft/artifact/ShenQiTaskPanel.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticShenQiPool.h"

namespace {

// The red dots' copy: the running task, the main role's artifact in use, and the templates
// whose artifact is activated (the main role's once one is in use).
void CopyToRedPoints(const ShenQiModel& m) {
    // Builds a fresh Progress and publishes it with one assignment at the end, so the shared
    // pointer is never set to a half-filled copy. The main role has no entry of its own in
    // `shenqis` to rely on, so it is derived: nowUseId 3 appends kMainRole to `owned`, nowUseId 0
    // leaves it out.
    auto reads = std::make_shared<RedPointReads::Progress>();
    reads->id = m.id;
    for (const Active7Vo& t : m.tasks) reads->tasks.push_back({t.id, t.num, false});
    reads->nowUseId = m.nowUseId;
    for (const ShenQiVo& s : m.shenqis) reads->owned.push_back(s.id);
    if (m.nowUseId >= 1) reads->owned.push_back(ShenQiModel::kMainRole);
    RedPointReads::Get().shenQi = std::move(reads);
}

// Wraps whatever route `pd` already has, or none when the id is not in the map. The shared pointer
// held by the lambda keeps the earlier route alive after SetRoute has replaced it in the pool.
void Route(DataPool& pool, int pd, void (ShenQiModel::*update)(const nlohmann::json&), bool answers) {
    auto it = pool.routes.find(pd);
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(pd, [then, update, answers](DataPool& p, const nlohmann::json& m) {
        if (!p.shenQiModel) return;
        (p.shenQiModel.get()->*update)(m);
        // Must follow the update and precede `then`, or the earlier route would run while the red
        // dots still hold the previous state.
        CopyToRedPoints(*p.shenQiModel);
        if (answers) ShenQiSpendReport::OnState();
        if (then) (*then)(p, m);
    });
}

} // namespace

// Meant to run once for a pool: since Route chains to what it finds, a second run would wrap these
// same routes and apply each message twice.
void RegisterArtifactModels(DataPool& pool) {
    pool.factories.shenQiModel = [] { return MakeOwnedService<ShenQiModel>(); };
    ShenQiSpendReport::Clear();
    Route(pool, ShenQiModel::kPd, &ShenQiModel::Update, true);
    Route(pool, ShenQiModel::kTaskPd, &ShenQiModel::UpdateTask, false);
    Route(pool, ShenQiModel::kMainPd, &ShenQiModel::UpdateMainShenQi, true);
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { ShenQiSpendReport::OnResult(p.tipData.requestId); });
}

void RegisterArtifact(plat::ComponentRegistry& registry) {
    registry.Register<ShenQiListPanel>();
    registry.Register<ShenQiListBar>();
    registry.Register<ShenQiHeroBar>();
    registry.Register<ShenQiHeroCell>();
    registry.Register<ShenQiHeroPosBar>();
    registry.Register<ShenQiPanel>();
    registry.Register<ShenQiMainPanel>();
    registry.Register<ShenQiLevelUpCell>();
    registry.Register<ShenQiShuXingPanel>();
    registry.Register<ShenQiInfoPanel>();
    registry.Register<ShenQiTaskPanel>();
    registry.Register<ShenQiTaskMainPanel>();
    registry.Register<ShenQiConfirmPanel>();
    // The static initialiser runs on the first call alone, so registering components again, even
    // for another registry, does not queue the model setup twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterArtifactModels);
        return true;
    }();
    (void)once;
}
