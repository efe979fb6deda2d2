/*
 * Connects the ranked arena to the client. RegisterArena queues RegisterModels for the data pool,
 * fills the daily and battle-result hooks and registers the screen classes. RegisterModels does
 * its part when it is called with a pool: it sets the factory, the routes and the start request.
 * From then on each arena message updates the model and hands a new snapshot to the red dots.
 */
#include "pvp/arena/RegisterArena.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/panels/DuanWeiCell.h"
#include "pvp/arena/panels/PVPChallengeBar.h"
#include "pvp/arena/panels/PVPDuanWeiInfoPanel.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"
#include "pvp/arena/panels/PVPResultPanel.h"
#include "pvp/arena/panels/PVPSeasonResultPanel.h"

namespace {

// What the red dots read of the arena: today's challenges and box.
void CopyToRedPoints(const JjcModel& m) {
    // Filled completely before it replaces the old snapshot, so a reader never finds one field new
    // and the other old.
    auto reads = std::make_shared<RedPointReads::Jjc>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    RedPointReads::Get().jjc = std::move(reads);
}

void RegisterModels(DataPool& pool) {
    pool.factories.jjcModel = [] { return MakeOwnedService<JjcModel>(); };
    JjcBuyReport::Clear();
    pool.SetRoute(JjcModel::kPd, [](DataPool& p, const nlohmann::json& m) {
        // No model means nothing to update, and the red dots keep their last snapshot.
        if (!p.jjcModel) return;
        p.jjcModel->Update(m);
        CopyToRedPoints(*p.jjcModel);
    });
    // Takes the count from roleVo and ignores the message, so roleVo has to be current when this
    // runs.
    pool.AddRoute(1001, [](DataPool& p, const nlohmann::json&) { JjcBuyReport::OnRole(p.roleVo.buyJjcTimes); });
    // Right after the event bosses' state.
    pool.AddStartRequest({.place = 30, .send = [] {
        JjcPacket pkt(JjcPacket::JJC_DATA);
        ScreenKit::Send(pkt);
    }});
}

// The battle result of an arena record: the heroes of the attacking side and who won. What
// another feature put in the slot first is kept for its own screens.
void FillBattleResult() {
    // Saves the earlier fill before the slot is overwritten; read afterwards, it would be the new
    // fill calling itself without end. Being static, it is initialised once and the lambda can use
    // it without a capture.
    static decltype(BattlePanel::resultHooks.fillPanel) other = BattlePanel::resultHooks.fillPanel.Current();
    BattlePanel::resultHooks.fillPanel = [](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                            const BattleResultArgs& args) {
        if (id == PANEL_ID::PVPResultPanel && call == "ShowInfo") {
            // winCamp 1 becomes true, 2 becomes false, and a missing record an empty optional. A
            // null panel ends here and is not passed to the earlier fill.
            if (auto* result = panel ? panel->GetComponent<PVPResultPanel>() : nullptr)
                result->ShowInfo(args.role, args.record ? std::optional<bool>(args.record->winCamp == 1) : std::nullopt);
        } else if (other) {
            other(id, panel, call, args);
        }
    };
}

} // namespace

void RegisterArena() {
    static bool done = false;
    // A second call would queue RegisterModels again and repeat its routes and start request.
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(&RegisterModels);
    DailyHooks::hooks.jjcTodayAttackTimes = [] {
        const JjcModel* m = JjcModel::Current();
        return m ? int(m->todayAttackTimes) : 0;
    };
    FillBattleResult();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<PVPPanel>();
    r.Register<PVPChallengeBar>();
    r.Register<PVPPlayerInfoPanel>();
    r.Register<PVPDuanWeiInfoPanel>();
    r.Register<DuanWeiCell>();
    r.Register<PVPResultPanel>();
    r.Register<PVPSeasonResultPanel>();
}
