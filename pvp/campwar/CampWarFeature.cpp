/*
 * Wires the camp war into the client in phases picked by the caller. The component phase registers
 * the screen classes and fills the hooks of the battle view, the activity hub and the round
 * result. The data phase gives the pool a model factory, a start request and eight message routes.
 * A message then runs through its route into one update method of the model and, for some
 * messages, on to the hub copy and the sign-up tip. Hooks and routes look the model up at each
 * call, so they can be set before a model exists.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "battle/screens/BattlePanel2Hooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanMainPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanResultPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiPanel.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuCell.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuView.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanBar.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoBar.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenBar.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCellIcon.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingHubCopy.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanBaoMingPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanRankBar.h"
#include "pvp/campwar/panels/ZhenYingZhanRankPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanShopItemBar.h"
#include "pvp/campwar/panels/ZhenYingZhanShopPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskBar.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskPanel.h"
#include "pvp/replay/RoundResultPanel.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The war data after a saved sign-up tells whether it took.
void TellSignUp(ZhenYingModel& m) {
    // Without a pending sign-up the war data is an ordinary refresh, and a player who signed up
    // earlier must not get the tip again.
    if (!m.baomingSent) return;
    // Cleared before the result is tested, so one answer uses up the flag even when the sign-up
    // did not take; a later refresh then stays silent.
    m.baomingSent = false;
    if (m.zhenYingData.baoming) ScreenKit::Tip("报名成功");
}

} // namespace

// The camp war: sign-up, squads, war day, comments, finals and the shop.
void RegisterCampWarFeature(FeaturePhase phase) {
    switch (phase) {
    // The braces give the registry reference its own scope; without them the jump to the next case
    // would cross its initialisation, which C++ rejects.
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<ZhenYingZhanPanel>();
        registry.Register<ZhenYingZhanTaskPanel>();
        registry.Register<ZhenYingZhanTaskBar>();
        registry.Register<ZhenYingZhanBaoMingPanel>();
        registry.Register<ZhenYingZhanBuZhenPanel>();
        registry.Register<ZhenYingZhanBuZhenCellIcon>();
        registry.Register<ZhenYingZhanBuZhenCell>();
        registry.Register<ZhenYingZhanBuZhenBar>();
        registry.Register<ZhenYingZhanHuiZhanMainPanel>();
        registry.Register<ZhenYingZhanZhunBeiPanel>();
        registry.Register<ZhenYingZhanZhunBeiJuDianCell>();
        registry.Register<ZhenYingZhanRankPanel>();
        registry.Register<ZhenYingZhanRankBar>();
        registry.Register<ZhenYingZhanJueZhanMainPanel>();
        registry.Register<ZhenYingZhanJueZhanPanel>();
        registry.Register<ZhenYingZhanJueZhanBar>();
        registry.Register<ZhenYingZhanYaZhuPanel>();
        registry.Register<ZhenYingZhanYaZhuInfoPanel>();
        registry.Register<ZhenYingZhanYaZhuInfoBar>();
        registry.Register<ZhenYingZhanResultPanel>();
        registry.Register<ZhenYingZhanHuiZhanLogPanel>();
        registry.Register<ZhenYingZhanHuiZhanLogBar>();
        registry.Register<ZhenYingZhanHuiZhanVideoPanel>();
        registry.Register<ZhenYingZhanHuiZhanVideoBar>();
        registry.Register<ZhenYingZhanHuiZhanPanel>();
        registry.Register<ZhenYingZhanDanMuManager>();
        registry.Register<ZhenYingZhanDanMuView>();
        registry.Register<ZhenYingZhanDanMuCell>();
        // The replayed camp-war battles carry the comments too, over the battle's upper half.
        BattlePanel2Hooks::hooks.createDanMuView = &ZhenYingZhanDanMuView::CreateInBattle;
        registry.Register<ZhenYingZhanShopPanel>();
        registry.Register<ZhenYingZhanShopItemBar>();
        // The activity hub lists the camp war while its window runs.
        ActiveTotalHooks::hooks.zhenYingWindow = [] {
            // Read when the hub asks, not captured at registration, so the window follows the
            // current pool and the latest war data.
            const DataPool* pool = DataPool::instance;
            const ZhenYingModel* m = pool ? pool->zhenYingModel.get() : nullptr;
            // With no pool or no model the answer is a default Window, so the caller needs no null
            // test of its own.
            return m ? ActiveTotalHooks::Window{m->zhenYingData.startTime, m->zhenYingData.endTime} : ActiveTotalHooks::Window{};
        };
        RoundResultPanel::FillFromBattle(PANEL_ID::ZhenYingZhanResultPanel);
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The new model is copied to the hub before it is handed over, so hub readers start from
        // this model's values and do not wait for the first message.
        pool.factories.zhenYingModel = [] {
            auto m = MakeOwnedService<ZhenYingModel>();
            CopyToHub(*m);
            return m;
        };
        pool.AddStartRequest({.place = 50, .send = &ZhenYingModel::SendStart}); // after the arenas, whatever the progress
        using ZY = ZhenYingModel;
        // The handlers share one signature, so a message number and a member pointer describe a
        // route completely; a new message needs one more row here and, if the hub shows its data,
        // a place in the test below.
        const std::pair<int, void (ZY::*)(const nlohmann::json&)> zhenYingRoutes[] = {
            {ZY::kPdBattle, &ZY::UpdateBattle}, {ZY::kPdEmail, &ZY::UpdateEmail},   {ZY::kPdBiWu, &ZY::UpdateBiWu},
            {ZY::kPdData, &ZY::UpdateData},     {ZY::kPdBuZhen, &ZY::UpdateBuZhen}, {ZY::kPdTask, &ZY::UpdateTask},
            {ZY::kPdDanMu, &ZY::UpdateDanMu},   {ZY::kPdLog, &ZY::UpdateLog}};
        for (const auto& route : zhenYingRoutes) {
            // named copies: a lambda cannot capture a structured binding on every compiler we build with
            const int pd = route.first;
            const auto op = route.second;
            // Four of the eight messages refresh the hub copy: war data, BiWu, email and task. The
            // battle, BuZhen, DanMu and log messages update the model alone.
            const bool hub = pd == ZY::kPdData || pd == ZY::kPdBiWu || pd == ZY::kPdEmail || pd == ZY::kPdTask;
            // Captured by value because the handler runs long after this loop's locals are gone.
            pool.SetRoute(pd, [pd, op, hub](DataPool& p, const nlohmann::json& msg) {
                // The model may be absent when a message arrives; the message is then dropped.
                if (!p.zhenYingModel) return;
                (p.zhenYingModel.get()->*op)(msg);
                // Must follow the update, or the hub would show the state from before this
                // message.
                if (hub) CopyToHub(*p.zhenYingModel);
                // The sign-up flag is settled on the war data message alone, since that message
                // brings the baoming value the tip depends on.
                if (pd == ZY::kPdData) TellSignUp(*p.zhenYingModel);
            });
        }
        break;
    }
    }
}
