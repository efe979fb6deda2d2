/*
 * Hooks the wax museum into the client in two phases: one registers its screen components, the
 * other gives the data pool a factory for the model and routes for its messages. A museum or
 * dungeon message runs through one shared handler, which updates the model, refreshes the hub's
 * copy and then passes the message to the handler that held the pd before. The spend reports hear
 * of museum messages and of success results, and are cleared before their routes are set.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/waxmuseum/LaXiangBar.h"
#include "herocraft/waxmuseum/LaXiangCell.h"
#include "herocraft/waxmuseum/LaXiangChouJiangCell.h"
#include "herocraft/waxmuseum/LaXiangChouJiangPanel.h"
#include "herocraft/waxmuseum/LaXiangExchangePanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskPanel.h"
#include "herocraft/waxmuseum/LaXiangGetRewardPanel.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangHubCopy.h"
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"
#include "herocraft/waxmuseum/LaXiangPerfectCell.h"
#include "herocraft/waxmuseum/LaXiangPerfectPanel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/NormalSelectItemBar.h"
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// The model takes the message first; what a route registered before it keeps follows.
void RouteLaXiang(DataPool& pool, int pd, void (LaXiangModel::*update)(const nlohmann::json&), bool answers) {
    // The capture calls RouteOf while the argument is being built, so it finds the earlier handler
    // before SetRoute puts this one in its place. A handler for the same pd has to be registered
    // before this one to be chained.
    pool.SetRoute(pd, [then = pool.RouteOf(pd), update, answers](DataPool& p, const nlohmann::json& m) {
        // Without a model nothing is updated or copied, and the chained handler does not run
        // either.
        if (!p.laxiangModel) return;
        (p.laxiangModel.get()->*update)(m);
        CopyToHub(*p.laxiangModel);
        // Reported when the model and the hub copy already hold the new state; dungeon messages
        // pass false and skip it.
        if (answers) LaXiangSpendReport::OnLaXiang();
        if (then) (*then)(p, m);
    });
}

} // namespace

// The wax museum with its dungeon, lottery and exchange.
void RegisterWaxMuseumFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<LaXiangGuanPanel>();
        registry.Register<LaXiangBar>();
        registry.Register<LaXiangCell>();
        registry.Register<LaXiangInfoPanel>();
        registry.Register<LaXiangExchangePanel>();
        registry.Register<NormalSelectItemPanel>();
        registry.Register<NormalSelectItemBar>();
        registry.Register<LaXiangPerfectPanel>();
        registry.Register<LaXiangPerfectBar>();
        registry.Register<LaXiangPerfectCell>();
        registry.Register<LaXiangFuBenPanel>();
        registry.Register<LaXiangFuBenBar>();
        registry.Register<LaXiangFuBenDifficultPanel>();
        registry.Register<LaXiangFuBenDifficultBar>();
        registry.Register<LaXiangFuBenTaskPanel>();
        registry.Register<LaXiangFuBenTaskBar>();
        registry.Register<LaXiangChouJiangPanel>();
        registry.Register<LaXiangChouJiangCell>();
        registry.Register<LaXiangGetRewardPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.laxiangModel = [] { return MakeOwnedService<LaXiangModel>(); };
        LaXiangSpendReport::Clear();
        RouteLaXiang(pool, LaXiangModel::kPd, &LaXiangModel::UpdateLaXiang, true);
        RouteLaXiang(pool, LaXiangModel::kFuBenPd, &LaXiangModel::UpdateFuBen, false);
        // The request id comes from the pool's tipData rather than from the message, so tipData
        // has to be filled before this handler runs.
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) { LaXiangSpendReport::OnResult(p.tipData.requestId); });
        break;
    }
    }
}
