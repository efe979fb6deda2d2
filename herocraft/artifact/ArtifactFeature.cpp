/*
 * Registers the artifact components in one phase and wires the artifact model to its messages in
 * another; any other phase does nothing here. A routed message goes through the model's update,
 * the hub's copy, the spend report where asked for, and last the route that held the same id
 * before. Later steps therefore work with the state the message has just brought.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiHeroBar.h"
#include "herocraft/artifact/ShenQiHeroCell.h"
#include "herocraft/artifact/ShenQiHeroPosBar.h"
#include "herocraft/artifact/ShenQiHubCopy.h"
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
#include "platform/templates/ComponentRegistry.h"

namespace {

// Takes over the route of `pd` and chains to the earlier one. `then` is read while the lambda is
// being built, before SetRoute stores it; a lookup inside the lambda would find this very route
// and recurse without end.
void RouteShenQi(DataPool& pool, int pd, void (ShenQiModel::*update)(const nlohmann::json&), bool answers) {
    pool.SetRoute(pd, [then = pool.RouteOf(pd), update, answers](DataPool& p, const nlohmann::json& m) {
        // With no model the message ends here, and the earlier route is not called either.
        if (!p.shenQiModel) return;
        (p.shenQiModel.get()->*update)(m);
        CopyToHub(*p.shenQiModel);
        if (answers) ShenQiSpendReport::OnState();
        if (then) (*then)(p, m);
    });
}

} // namespace

// The artifacts and their tasks.
void RegisterArtifactFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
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
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.shenQiModel = [] { return MakeOwnedService<ShenQiModel>(); };
        ShenQiSpendReport::Clear();
        RouteShenQi(pool, ShenQiModel::kPd, &ShenQiModel::Update, true);
        // Task messages pass false: they refresh the model and the copy without telling the spend
        // report that a state has arrived.
        RouteShenQi(pool, ShenQiModel::kTaskPd, &ShenQiModel::UpdateTask, false);
        RouteShenQi(pool, ShenQiModel::kMainPd, &ShenQiModel::UpdateMainShenQi, true);
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) { ShenQiSpendReport::OnResult(p.tipData.requestId); });
        break;
    }
    }
}
