/*
 * Ties the mini-game to the rest of the client, one startup phase at a time. The component phase
 * registers the panel and run classes and fills the callbacks through which the run panel, the
 * level table and the activity hub reach code here. The data phase gives the player-data root its
 * factories, the start request and the handler of the server's messages. After a message is
 * applied, the entry hint is copied to the hub, which reads that copy and not the pool.
 */
#include "minigame/MiniGameFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "minigame/FeiJiEntry.h"
#include "minigame/FeiJiReads.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiGetRoleDataPacket.h"
#include "minigame/panels/FeiJiChengJiuBar.h"
#include "minigame/panels/FeiJiChengJiuPanel.h"
#include "minigame/panels/FeiJiEveryDayTaskBar.h"
#include "minigame/panels/FeiJiEveryDayTaskPanel.h"
#include "minigame/panels/FeiJiGuidePanel.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "minigame/panels/FeiJiOfflinePanel.h"
#include "minigame/panels/FeiJiQianDaoPanel.h"
#include "minigame/panels/FeiJiRankBar.h"
#include "minigame/panels/FeiJiRankPanel.h"
#include "minigame/panels/FeiJiRulePanel.h"
#include "minigame/panels/FeiJiSkinCell.h"
#include "minigame/panels/FeiJiSkinPanel.h"
#include "minigame/panels/FeiJiZhuanShenPanel.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiBattleResultPanel.h"
#include "minigame/run/FeiJiBattleStateView.h"
#include "minigame/run/FeiJiBoxPanel.h"
#include "minigame/run/FeiJiDistanceTipPanel.h"
#include "minigame/run/FeiJiEnemy.h"
#include "minigame/run/FeiJiItem.h"
#include "minigame/run/FeiJiItemWarning.h"
#include "minigame/run/FeiJiPauseBar.h"
#include "minigame/run/FeiJiPausePanel.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/FeiJiSceneItem.h"
#include "minigame/run/ObjectPool.h"
#include "minigame/run/TriggerDetection.h"
#include "platform/runtime/Random.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"

namespace {
// Kept as a plain function so that its address can be stored in the start request below. Without a
// running GameMain nothing is sent.
void SendStart() {
    FeiJiGetRoleDataPacket role;
    if (GameMain::instance) GameMain::instance->Send(role);
}
} // namespace

// The switch has no default, so a phase without a case here passes through and changes nothing.
void RegisterMiniGameFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<FeiJiMainPanel>();
        registry.Register<FeiJiSkinPanel>();
        registry.Register<FeiJiSkinCell>();
        registry.Register<FeiJiRulePanel>();
        registry.Register<FeiJiGuidePanel>();
        registry.Register<FeiJiAudioManager>();
        registry.Register<FeiJiBattlePanel>();
        registry.Register<FeiJiBattleMap>();
        registry.Register<FeiJiRocket>();
        registry.Register<FeiJiBattleStateView>();
        registry.Register<FeiJiEnemy>();
        registry.Register<FeiJiItem>();
        registry.Register<FeiJiItemWarning>();
        registry.Register<FeiJiSceneItem>();
        registry.Register<TriggerDetection>();
        registry.Register<FeiJiBattleResultPanel>();
        registry.Register<FeiJiBoxPanel>();
        registry.Register<FeiJiPausePanel>();
        registry.Register<FeiJiPauseBar>();
        registry.Register<FeiJiDistanceTipPanel>();
        registry.Register<FeiJiZhuanShenPanel>();
        registry.Register<FeiJiOfflinePanel>();
        registry.Register<FeiJiQianDaoPanel>();
        registry.Register<FeiJiEveryDayTaskPanel>();
        registry.Register<FeiJiEveryDayTaskBar>();
        registry.Register<FeiJiChengJiuPanel>();
        registry.Register<FeiJiChengJiuBar>();
        registry.Register<FeiJiRankPanel>();
        registry.Register<FeiJiRankBar>();
        // Hands the run's figures to the result component on the opened panel. The component is
        // looked up at call time, and a panel object without one is left as it is.
        FeiJiBattlePanel::createResult = [](plat::GameObject* panel, float distance, int fuelTime, int addSpeedTime) {
            if (auto* result = panel->GetComponent<FeiJiBattleResultPanel>()) result->Create(distance, fuelTime, addSpeedTime);
        };
        // Works like the result callback above; the whole-number distance is widened to the float
        // that Create is given.
        FeiJiBattlePanel::createDistanceTip = [](plat::GameObject* panel, int endDis) {
            if (auto* tip = panel->GetComponent<FeiJiDistanceTipPanel>()) tip->Create(float(endDis));
        };
        // Spawn places come from the one seedable source, so a seed replays a run.
        StaticFeiJiGameLevelVo::random = [] { return plat::Random::Shared().Range(0.f, 0.99f); };
        // The activity hub enters the game; the entry itself refuses it during a battle.
        ActiveTotalHooks::hooks.openFeiJi = [] { return FeiJiEntry::Open(); };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Runs when the data root asks for its pool, not at registration. The new pool's
        // constructor has already set FeiJiDataPool::instance by the time the hint is copied.
        pool.factories.feiJiDataPool = [] {
            auto made = MakeOwnedService<FeiJiDataPool>();
            // A new pool starts with its hint set, so copying it here makes the hub show the hint
            // again after a reset, before a message has arrived.
            FeiJiReads::CopyTip(*made);
            return made;
        };
        pool.factories.objectPool = [] { return MakeOwnedService<ObjectPool>(); };
        pool.AddStartRequest({.place = 80, .send = &SendStart}); // the last start request
        // Messages with pd 2004 end up here. Update raises its events before the copy below is
        // made, so a listener called from inside Update still reads the hub's previous copy.
        pool.SetRoute(FeiJiDataPool::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // The message is dropped when the root holds no mini-game pool.
            if (!p.feiJiDataPool) return;
            p.feiJiDataPool->Update(msg);
            FeiJiReads::CopyTip(*p.feiJiDataPool);
        });
        break;
    }
    }
}
