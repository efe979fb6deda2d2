/*
 * Connects the simulated battle to the shared registries in one call. RegisterMoNiZhan queues
 * RegisterModel for the data pool, chains the battle result hook, sets the activity hub's week and
 * registers the components. Once RegisterModel has run on a pool, its factory and its route both
 * finish with CopyToRedPoints, so the red dots get each new state.
 */
#include "pvp/monizhan/RegisterMoNiZhan.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"
#include "pvp/monizhan/panels/MoNiZhanRewardPanel.h"
#include "shop/activity/ActiveTotalHooks.h"

namespace {

// Builds a whole new record and then swaps it in, so a reader that still holds the old one does
// not see half an update.
void CopyToRedPoints(const MoNiZhanModel& m) {
    auto reads = std::make_shared<RedPointReads::MoNiZhan>();
    reads->week = m.week;
    reads->battleTime = m.battleTime;
    reads->yazhuWinNum = m.yazhuWinNum;
    reads->rewardIds = m.rewardIds;
    RedPointReads::Get().moNiZhan = std::move(reads);
}

void RegisterModel(DataPool& pool) {
    pool.factories.moNiZhanModel = [] {
        auto m = MakeOwnedService<MoNiZhanModel>();
        CopyToRedPoints(*m);
        return m;
    };
    pool.SetRoute(MoNiZhanModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        // A message that comes before the model exists is dropped.
        if (!p.moNiZhanModel) return;
        p.moNiZhanModel->Update(msg);
        CopyToRedPoints(*p.moNiZhanModel);
    });
}

// The end of a simulated match hands its record to the result; what another feature put in the
// slot first keeps its own screens.
void FillBattleResult() {
    // Static, so the lambda can use it without a capture after this function returns. It must be
    // read before the slot is overwritten, or the lambda would forward to itself.
    static decltype(BattlePanel::resultHooks.fillPanel) other = BattlePanel::resultHooks.fillPanel.Current();
    BattlePanel::resultHooks.fillPanel = [](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                            const BattleResultArgs& args) {
        // Only this panel's Create call is taken; the rest goes to the earlier hook, if one was
        // set.
        if (id == PANEL_ID::MoNiZhanResultPanel && call == "Create") {
            auto* result = panel ? panel->GetComponent<MoNiZhanResultPanel>() : nullptr;
            if (result && args.record) result->Create(*args.record);
        } else if (other) {
            other(id, panel, call, args);
        }
    };
}

} // namespace

void RegisterMoNiZhan() {
    // Without this guard a second call would queue RegisterModel twice.
    static bool done = false;
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(&RegisterModel);
    FillBattleResult();
    // The activity hub shows the simulated battle in its weeks.
    ActiveTotalHooks::hooks.moNiZhanWeek = [] {
        const DataPool* pool = DataPool::instance;
        const MoNiZhanModel* m = pool ? pool->moNiZhanModel.get() : nullptr;
        return m ? m->week : 0;
    };
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<MoNiZhanPanel>();
    r.Register<BaoXianRemindPanel>();
    r.Register<MoNiZhanResultPanel>();
    r.Register<MoNiZhanRewardPanel>();
    r.Register<MoNiZhanRewardBar>();
    r.Register<MoNiZhanRewardBox>();
}
