/*
 * Connects the statue model to the data pool and its two screens to a component registry.
 * RegisterStatue queues RegisterStatueModels as a pool hook, which installs the model factory and
 * the message route. Each routed message updates the model first and then refreshes the red dot
 * snapshot from it.
 */
#include "herocraft/statue/RegisterStatue.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "herocraft/statue/XinYangShenXiangPanel.h"
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {
void CopyToRedPoints(const XinYangShenXiangModel& m) {
    auto reads = std::make_shared<RedPointReads::XinYang>();
    reads->active = m.active;
    for (int32_t t = XinYangShenXiangModel::kFirst; t <= XinYangShenXiangModel::kLast; ++t) reads->levels.push_back(m.GetLevel(t));
    RedPointReads::Get().xinYang = std::move(reads);
}
} // namespace

void RegisterStatueModels(DataPool& pool) {
    pool.factories.xinYangShenXiangModel = [] { return MakeOwnedService<XinYangShenXiangModel>(); };
    auto it = pool.routes.find(XinYangShenXiangModel::kPd);
    // The route already present is captured before SetRoute replaces it and is called last, so
    // earlier handling of this message goes on and runs after the update.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(XinYangShenXiangModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        if (!p.xinYangShenXiangModel) return;
        p.xinYangShenXiangModel->Update(m);
        CopyToRedPoints(*p.xinYangShenXiangModel);
        if (then) (*then)(p, m);
    });
}

void RegisterStatue(plat::ComponentRegistry& registry) {
    registry.Register<XinYangShenXiangPanel>();
    registry.Register<XinYangShenXiangYaoCaoPanel>();
    // The static initializer runs once per process, so calling RegisterStatue again does not queue
    // the hook twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterStatueModels);
        return true;
    }();
    (void)once;
}
