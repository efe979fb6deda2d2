/*
 * Wires the wax museum into the program: its components go to the registry, its model and message
 * routes to the data pool. RegisterWaxMuseum runs first and leaves RegisterWaxMuseumModels in the
 * pool's list of feature registrations. From then on, a museum message updates the model,
 * refreshes the red dots' copy, settles waiting spend reports where it answers them, and reaches
 * the earlier route last.
 */
#include "herocraft/waxmuseum/RegisterWaxMuseum.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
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
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"
#include "herocraft/waxmuseum/LaXiangPerfectCell.h"
#include "herocraft/waxmuseum/LaXiangPerfectPanel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/NormalSelectItemBar.h"
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// The red dots' copy of the figures and of the dungeon state the model holds.
void CopyToRedPoints(const LaXiangModel& m) {
    // Built as a new object and swapped in at the end, so readers never see a list that is only
    // partly filled.
    auto reads = std::make_shared<RedPointReads::LaXiang>();
    reads->laxiangs.reserve(m.laxiangs.size());
    for (const LaXiangVo& f : m.laxiangs) reads->laxiangs.push_back({f.id, f.open, f.jie});
    for (const TaskVo& t : m.tasks) reads->tasks.push_back({t.taskId, t.complateTimes});
    reads->canAttackTime = m.canAttackTime;
    RedPointReads::Get().laxiang = std::move(reads);
}

// The model takes the message first; what a route registered before it keeps follows.
void Route(DataPool& pool, int pd, void (LaXiangModel::*update)(const nlohmann::json&), bool answers) {
    auto it = pool.routes.find(pd);
    // The earlier route is captured by shared pointer before SetRoute takes its place, which keeps
    // it alive for the lambda. Registering the same pd twice would therefore chain the update and
    // run it twice per message.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(pd, [then, update, answers](DataPool& p, const nlohmann::json& m) {
        // Without a model the message stops here, and the earlier route does not run either.
        if (!p.laxiangModel) return;
        (p.laxiangModel.get()->*update)(m);
        // The copy must come after the update, or the red dots would show the state before this
        // message.
        CopyToRedPoints(*p.laxiangModel);
        if (answers) LaXiangSpendReport::OnLaXiang();
        if (then) (*then)(p, m);
    });
}

} // namespace

void RegisterWaxMuseumModels(DataPool& pool) {
    pool.factories.laxiangModel = [] { return MakeOwnedService<LaXiangModel>(); };
    // The queues are static and outlive a data pool, so spends still waiting from before are
    // dropped; otherwise the first answers would be matched to them.
    LaXiangSpendReport::Clear();
    // Passing true marks this message as one that settles level-ups and draws; the dungeon message
    // below leaves the queues alone.
    Route(pool, LaXiangModel::kPd, &LaXiangModel::UpdateLaXiang, true);
    Route(pool, LaXiangModel::kFuBenPd, &LaXiangModel::UpdateFuBen, false);
    // The message body is not used: the request being answered is read from tipData, which has to
    // be filled before this route runs.
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { LaXiangSpendReport::OnResult(p.tipData.requestId); });
}

void RegisterWaxMuseum(plat::ComponentRegistry& registry) {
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
    // The static's initialiser runs once per process, so a second call of this function does not
    // add the model registration again, which would chain the routes twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterWaxMuseumModels);
        return true;
    }();
    (void)once;
}
