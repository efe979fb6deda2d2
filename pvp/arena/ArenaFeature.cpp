/*
 * Connects both arenas to the rest of the client in two phases. The Components phase registers the
 * screen classes and fills the hooks through which battle, daily and hero-picker code reach the
 * arenas; the DataPool phase installs model factories, message routes and start requests. After
 * that a message reaches its route, the route updates a model in the pool, and for most of them
 * the new state is then copied to the hub. Hooks and routes look the models up at the moment they
 * run, because registration creates none and a model may still be missing.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/HeroCraftHooks.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/arena/knockout/XueZhanBetReport.h"
#include "pvp/arena/knockout/XueZhanYaZhu2Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhu32Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell2.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"
#include "pvp/arena/lineup/XueZhanBuZhenBar.h"
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcHubCopy.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanHubCopy.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/DuanWeiCell.h"
#include "pvp/arena/panels/PVPChallengeBar.h"
#include "pvp/arena/panels/PVPDuanWeiInfoPanel.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"
#include "pvp/arena/panels/PVPResultPanel.h"
#include "pvp/arena/panels/PVPSeasonResultPanel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "pvp/arena/panels/XueZhanResultPanel.h"
#include "pvp/arena/panels/XueZhanRewardBar.h"
#include "pvp/arena/panels/XueZhanRewardPanel.h"
#include "pvp/arena/panels/XueZhanRulePanel.h"

namespace {

} // namespace

// The ranked arena and the blood arena with its knockout and line-up.
void RegisterArenaFeature(FeaturePhase phase) {
    // A phase without a case below passes through and changes nothing.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The ranked arena.
        DailyHooks::hooks.jjcTodayAttackTimes = [] {
            // Until the model exists the daily hub gets 0, the same as a day without attacks.
            const JjcModel* m = JjcModel::Current();
            return m ? int(m->todayAttackTimes) : 0;
        };
        registry.Register<PVPPanel>();
        registry.Register<PVPChallengeBar>();
        registry.Register<PVPPlayerInfoPanel>();
        registry.Register<PVPDuanWeiInfoPanel>();
        registry.Register<DuanWeiCell>();
        registry.Register<PVPResultPanel>();
        registry.Register<PVPSeasonResultPanel>();
        // The battle result of an arena record: the heroes of the attacking side and who won.
        // What another feature put in the slot first is kept for its own screens.
        BattlePanel::resultHooks.AddFill([](PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args) {
            // False says that the call belongs to another screen. Both the id and the method name
            // must match, so a different call on the same panel is left alone too.
            if (id != PANEL_ID::PVPResultPanel || call != "ShowInfo") return false;
            // With a record, winCamp 1 gives true and any other value, such as 2, gives false.
            // Without one the optional stays empty, so the panel can tell an unknown outcome from
            // a defeat.
            if (auto* result = panel ? panel->GetComponent<PVPResultPanel>() : nullptr)
                result->ShowInfo(args.role, args.record ? std::optional<bool>(args.record->winCamp == 1) : std::nullopt);
            // The call counts as handled even if the panel was null or lacked the component, since
            // no other fill should take it.
            return true;
        });
        // The blood arena.
        BattlePanel2Hooks::hooks.xueZhanNowBattleType = [] { return XueZhanJJCPanel::NowBattleType; };
        // The paradise's hero picker leaves out heroes standing in a blood-arena line-up, of either race.
        HeroCraftHooks::hooks.inXueZhan = [](int32_t heroIndex) {
            const DataPool* pool = DataPool::instance;
            // With no pool there are no line-ups to look in, so the picker leaves nobody out.
            if (!pool) return false;
            // Searches up to six lists, three in each of the two models, and stops at the first
            // match. A hero found only in the second model's houpai is reached on the sixth list.
            for (const XueZhanModel* m : {pool->xueZhanModel.get(), pool->xuezhanQuanMingModel.get()}) {
                // Either model can be missing on its own, so a null one is skipped and the other
                // is still searched.
                if (!m) continue;
                for (const std::vector<int32_t>* lineUp : {&m->zhenrong, &m->qianpai, &m->houpai})
                    if (std::find(lineUp->begin(), lineUp->end(), heroIndex) != lineUp->end()) return true;
            }
            return false;
        };
        registry.Register<XueZhanJJCPanel>();
        registry.Register<XueZhanResultPanel>();
        registry.Register<XueZhanRulePanel>();
        registry.Register<XueZhanYaZhuCell>();
        registry.Register<XueZhanYaZhu32Cell>();
        registry.Register<XueZhanYaZhu4Cell>();
        registry.Register<XueZhanYaZhu2Cell>();
        registry.Register<XueZhanYaZhuMiniCell>();
        registry.Register<XueZhanYaZhuMiniCell2>();
        registry.Register<XueZhanZongLanPanel>();
        registry.Register<XueZhanZongLanSmallPanel>();
        registry.Register<XueZhanYaZhuPanel>();
        registry.Register<XueZhanRewardPanel>();
        registry.Register<XueZhanRewardBar>();
        registry.Register<XueZhanBuZhenPanel>();
        registry.Register<XueZhanBuZhenCellIcon>();
        registry.Register<XueZhanBuZhenBar>();
        registry.Register<XueZhanBuZhenCell>();
        // The end of a blood-arena replay hands its record to the result; what another feature
        // put in the slot first keeps its own screens.
        BattlePanel::resultHooks.AddFill([](PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args) {
            if (id != PANEL_ID::XueZhanResultPanel || call != "Create") return false;
            auto* result = panel ? panel->GetComponent<XueZhanResultPanel>() : nullptr;
            // Create takes the record by reference, so it is called only when there is one.
            // Without it the panel stays as it was opened, and the call is still reported as
            // handled below.
            if (result && args.record) result->Create(*args.record);
            return true;
        });
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The ranked arena.
        pool.factories.jjcModel = [] { return MakeOwnedService<JjcModel>(); };
        // Emptied before the role route below is added, so the report begins without leftovers.
        JjcBuyReport::Clear();
        pool.SetRoute(Opcodes::RESPONSE_JJC_DATA, [](DataPool& p, const nlohmann::json& m) {
            // A message that arrives before the model exists is dropped, with no copy made for the
            // hub.
            if (!p.jjcModel) return;
            p.jjcModel->Update(m);
            // Must follow Update: copied earlier, the hub would stay one message behind the model.
            CopyToHub(*p.jjcModel);
        });
        // The message itself is ignored. The report gets whatever count roleVo holds when this
        // handler runs, so it depends on roleVo being current by then.
        pool.AddRoute(Opcodes::RESPONSE_ROLE_INFO, [](DataPool& p, const nlohmann::json&) { JjcBuyReport::OnRole(p.roleVo.buyJjcTimes); });
        // Right after the event bosses' state.
        pool.AddStartRequest({.place = 30, .send = &JjcModel::SendStart});
        // The blood arena.
        pool.factories.xueZhanModel = [] {
            auto m = MakeOwnedService<XueZhanModel>();
            // Gives the hub the model's starting values at once, so it need not wait for the first
            // message.
            CopyToHub(*m);
            return m;
        };
        pool.factories.xuezhanQuanMingModel = [] {
            auto m = MakeOwnedService<XueZhanModel>();
            // Same class as the model above, told apart by type 1. It is not copied to the hub
            // here or in its route, so the hub's copy describes xueZhanModel alone.
            m->xueZhanType = 1;
            return m;
        };
        pool.factories.xueZhanEmail = [] {
            auto m = MakeOwnedService<XueZhanEmailModel>();
            // The mailbox has its own hub copy, made here at creation and again after each mail
            // message.
            CopyXueZhanMailsToHub(*m);
            return m;
        };
        // Cleared before the two routes that feed the report, one for brackets and one for request
        // results, are added.
        XueZhanBetReport::Clear();
        using Op = void (XueZhanModel::*)(const nlohmann::json&);
        // Ties a message id to one update method of xueZhanModel. The route keeps op by value
        // because it outlives this call, while own itself holds pool by reference and is used only
        // within this block. For kPdBuZhen, for example, the route runs UpdateBuZhen and then
        // copies the model to the hub.
        auto own = [&pool](int pd, Op op) {
            pool.SetRoute(pd, [op](DataPool& p, const nlohmann::json& msg) {
                if (!p.xueZhanModel) return;
                (p.xueZhanModel.get()->*op)(msg);
                // The whole model is copied after each of these messages, whichever part of it the
                // method changed.
                CopyToHub(*p.xueZhanModel);
            });
        };
        own(XueZhanModel::kPdBuZhen, &XueZhanModel::UpdateBuZhen);
        own(XueZhanModel::kPd, &XueZhanModel::Update);
        own(XueZhanModel::kPdBiWu, &XueZhanModel::UpdateBiWu);
        // The id already has the UpdateBiWu route from the line above, so this one is added beside
        // it; setting it would compete for the same slot. OnBracket is given nothing from the
        // message.
        pool.AddRoute(XueZhanModel::kPdBiWu, [](DataPool&, const nlohmann::json&) { XueZhanBetReport::OnBracket(); });
        // Uses the same parser as the other bracket but fills the second model, and neither the
        // hub copy nor the bet report is touched.
        pool.SetRoute(XueZhanModel::kPdQuanMing, [](DataPool& p, const nlohmann::json& msg) {
            if (p.xuezhanQuanMingModel) p.xuezhanQuanMingModel->UpdateBiWu(msg);
        });
        pool.SetRoute(XueZhanModel::kPdEmail, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.xueZhanEmail) return;
            p.xueZhanEmail->Update(msg);
            // Comes after Update for the same reason as the other copies: the hub must get the
            // mails just received.
            CopyXueZhanMailsToHub(*p.xueZhanEmail);
        });
        // The id in tipData is all the report gets to tell which request succeeded, so tipData has
        // to be filled in before this handler runs.
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) { XueZhanBetReport::OnResult(p.tipData.requestId); });
        // After the ranked arena, once the blood arena is open.
        pool.AddStartRequest({.place = 40, .gate = [](const StartProgress& p) { return p.Past(400); }, .send = &XueZhanModel::SendStart});
        break;
    }
    }
}
