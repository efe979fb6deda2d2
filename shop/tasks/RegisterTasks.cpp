/*
 * Registers the daily task views and wires the task model into the data pool. The views go into a
 * registry at once, while the model's factory and message route are only queued, since they need a
 * pool. Each routed message updates the model and then refreshes the copy in RedPointReads.
 */
#include "shop/tasks/RegisterTasks.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/runtime/Messages.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveTotalPanel.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "shop/tasks/EverydayTaskPanel.h"

namespace {

using R = RedPointReads;

// The task tab's dot reads the listed tasks and the chests still listed, copied after each message.
void Feed(const EveryDayTaskModel& m) {
    // Entries with ids above kLastTaskId and outside the chest range are dropped here and never
    // count for the dot.
    auto tasks = std::make_shared<std::vector<R::CountedTask>>();
    for (const EveryDayTaskVo& vo : m.cells) {
        const bool chest = vo.taskId >= EveryDayTaskModel::kFirstChest && vo.taskId <= EveryDayTaskModel::kLastChest;
        if (vo.taskId <= EveryDayTaskModel::kLastTaskId || chest) tasks->push_back({vo.taskId, vo.complateTimes});
    }
    R::Get().everyDayTasks = std::move(tasks);
}

void RegisterModels(DataPool& pool) {
    pool.factories.everyDayTaskModel = [] { return MakeOwnedService<EveryDayTaskModel>(); };
    pool.SetRoute(EveryDayTaskModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        EveryDayTaskModel* m = p.everyDayTaskModel.get();
        if (!m) return;
        m->Update(msg);
        // Has to follow Update, because it copies the cells that Update has just changed.
        Feed(*m);
    });
}

} // namespace

void RegisterTasks() {
    // A second call would queue RegisterModels twice. RegisterTaskViews stands outside this guard.
    static bool done = false;
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(RegisterModels);
    RegisterTaskViews(plat::ComponentRegistry::Global());
}

void RegisterTaskViews(plat::ComponentRegistry& r) {
    r.Register<EverydayTaskPanel>();
    r.Register<EverydayTaskBar>();
    r.Register<EverydayTaskBox>();
    r.Register<ActiveTotalPanel>();
    // The daily panel enters its activity tab by name: the hub stands above it.
    plat::Messages::Register<ActiveTotalPanel>("EnterPanel", &ActiveTotalPanel::EnterPanel);
}
