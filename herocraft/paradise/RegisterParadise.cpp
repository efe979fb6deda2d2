/*
 * Registers the paradise's components and queues RegisterParadiseModels, which installs the model
 * factory, the route for its message and the picker's query. The route chains: it updates the
 * model, refreshes the red dots' copy and then runs the route that was there before.
 */
#include "herocraft/paradise/RegisterParadise.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/paradise/LeYuanBar.h"
#include "herocraft/paradise/LeYuanCell.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "herocraft/paradise/LeYuanPanel.h"
#include "herocraft/paradise/LeYuanRulePanel.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {
void CopyToRedPoints(const LeYuanModel& m) {
    auto reads = std::make_shared<std::vector<int32_t>>();
    for (const auto& h : m.heros) reads->push_back(h->templateId);
    RedPointReads::Get().leYuanTemplates = std::move(reads);
}
} // namespace

void RegisterParadiseModels(DataPool& pool) {
    pool.factories.leYuanModel = [] { return MakeOwnedService<LeYuanModel>(); };
    auto it = pool.routes.find(LeYuanModel::kPd);
    // The previous route is taken before SetRoute and held by the lambda through a shared pointer;
    // null means there was none.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(LeYuanModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        if (!p.leYuanModel) return;
        p.leYuanModel->Update(m);
        // The copy follows Update, or the red dots would read the previous message's partners.
        CopyToRedPoints(*p.leYuanModel);
        if (then) (*then)(p, m);
    });
    HeroCraftHooks::hooks.inLeYuan = [](int32_t templateId) {
        const LeYuanModel* m = LeYuanModel::Current();
        return m && m->HasTemplate(templateId);
    };
}

void RegisterParadise(plat::ComponentRegistry& registry) {
    registry.Register<LeYuanPanel>();
    registry.Register<LeYuanRulePanel>();
    registry.Register<LeYuanBar>();
    registry.Register<LeYuanCell>();
    // A function-local static is initialised once, so repeated calls with other registries still
    // queue the model registration a single time.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterParadiseModels);
        return true;
    }();
    (void)once;
}
