/*
 * Connects the goal events and sign-ins to the rest of the program. RegisterGoals queues
 * RegisterModels for the data pool, fills the hooks of the lower layers and registers the screen
 * components. Once the routes are set, a message updates its model and then a Feed function copies
 * the fields the red dots need into RedPointReads, so those reads do not touch the models.
 */
#include "shop/activity/RegisterGoals.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/Active15Bar.h"
#include "shop/activity/Active15Box.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Panel.h"
#include "shop/activity/Active7Bar.h"
#include "shop/activity/Active7Box.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Panel.h"
#include "shop/activity/ActiveJiZiBox.h"
#include "shop/activity/LaoQuQianDaoBar.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/activity/QianDaoBar.h"
#include "shop/activity/QianDaoPanel.h"

namespace {

using R = RedPointReads;

// Works for any cell type with id, num and tip; an empty list gives an empty result.
template <class Vo>
std::vector<R::Task> Tasks(const std::vector<Vo>& cells) {
    std::vector<R::Task> out;
    for (const Vo& c : cells) out.push_back({c.id, c.num, c.tip});
    return out;
}

// The red dots read their own copies, made after each message and before its event.
void FeedActive7(const Active7Model& m) {
    // The copy is filled completely before it replaces the old one, so the slot does not expose a
    // half-written state.
    auto r = std::make_shared<R::Timed>();
    r->startTime = m.startTime;
    r->endTime = m.endTime;
    r->cells = Tasks(m.cells);
    R::Get().active7 = std::move(r);
}

void FeedActive15(const Active15Model& m) {
    auto r = std::make_shared<R::Active15>();
    r->startTime = m.startTime;
    r->cells = Tasks(m.cells);
    R::Get().active15 = std::move(r);
}

void FeedLaoQu(const LaoQuVo& v) {
    auto r = std::make_shared<R::LaoQu>();
    r->openLaoQuReward = v.openLaoQuReward;
    r->reward = v.reward;
    r->attackTimes = v.attackTimes;
    r->rewardTimes = v.rewardTimes;
    R::Get().laoqu = std::move(r);
}

// Builds the handler for one message: update the model, then feed the red dots. The order matters,
// since feeding first would copy the state from before the message.
template <class Model>
DataPool::Route FedRoute(OwnedService<Model> DataPool::*slot, void (*feed)(const Model&)) {
    return [slot, feed](DataPool& p, const nlohmann::json& msg) {
        // The member pointer is resolved when a message arrives, not at registration, when the
        // model may not exist yet. With no model the message is dropped.
        Model* m = (p.*slot).get();
        if (!m) return;
        m->Update(msg);
        feed(*m);
    };
}

void RegisterModels(DataPool& pool) {
    // A factory only describes how to make the model; nothing is constructed here.
    pool.factories.active7Model = [] { return MakeOwnedService<Active7Model>(); };
    pool.factories.active15Model = [] { return MakeOwnedService<Active15Model>(); };
    pool.factories.laoquVo = [] { return MakeOwnedService<LaoQuVo>(); };
    pool.SetRoute(Active7Model::kPd, FedRoute(&DataPool::active7Model, &FeedActive7));
    pool.SetRoute(Active15Model::kPd, FedRoute(&DataPool::active15Model, &FeedActive15));
    pool.SetRoute(LaoQuVo::kPd, FedRoute(&DataPool::laoquVo, &FeedLaoQu));
}

void FillLowerHooks() {
    // The hooks let the lower layers read the bonus without including this feature's headers. The
    // lambdas look the model up on each call, so they can be filled before it exists and then give
    // 0.
    DailyHooks::hooks.laoquAddExp = [] { return int(LaoQuVo::AddExp()); };
    GameLevelHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
    RebirthHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
    GameLevelHooks::hooks.active15StartTime = [] {
        const Active15Model* m = Active15Model::Current();
        // Without a model the answer is -1, which callers can tell from a start time of 0.
        return m ? m->startTime : int64_t(-1);
    };
}

} // namespace

void RegisterGoals() {
    static bool done = false;
    // A second call returns here; otherwise RegisterModels would be queued twice.
    if (done) return;
    done = true;
    // Queued rather than called, because RegisterModels needs a pool to write into.
    DataPool::featureRegistrations.push_back(RegisterModels);
    FillLowerHooks();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<Active7Panel>();
    r.Register<Active15Panel>();
    r.Register<Active7Bar>();
    r.Register<Active15Bar>();
    r.Register<Active7Box>();
    r.Register<Active15Box>();
    r.Register<ActiveJiZiBox>();
    r.Register<QianDaoPanel>();
    r.Register<QianDaoBar>();
    r.Register<LaoQuQianDaoPanel>();
    r.Register<LaoQuQianDaoBar>();
    r.Register<LaoQuQianDaoCell>();
}
