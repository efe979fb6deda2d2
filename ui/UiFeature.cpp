/*
 * Connects the UI layer to the rest of the client in two phases. The component phase enters the
 * UI's component types in the global registry, so templates can name them, and fills the panel
 * manager's hooks with functions that look up the root object, player data and tables. The
 * data-pool phase gives a pool the factory for its open-system model and the route that updates
 * it. The hooks hold no pointers of their own: they look through the static instances at each
 * call, so they may be installed before those exist and they follow a replaced model.
 */
#include "ui/UiFeature.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/BaseScene.h"
#include "ui/ReLinkPanel.h"
#include "ui/RestartScene.h"
#include "ui/anim/AnimationCode.h"
#include "ui/anim/DelayShow.h"
#include "ui/anim/DelayShowAnim.h"
#include "ui/anim/DeleteEft.h"
#include "ui/anim/HideEft.h"
#include "ui/anim/ParticleStartTimeChange.h"
#include "ui/anim/SpineAnimQueue.h"
#include "ui/anim/TimeWarch.h"
#include "ui/lists/AdaptiveScroll.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/lists/SelfProgressBar.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/lists/SelfScrollView2.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfScrollerView.h"
#include "ui/lists/SelfSlideBar.h"
#include "ui/lists/SelfWrapContent.h"
#include "ui/panels/BaseDropMenuBar.h"
#include "ui/panels/BaseDropMenuPanel.h"
#include "ui/panels/BaseEffect.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/ClickClose.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/HeiDi.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PaoMaDengPanel.h"
#include "ui/panels/PublicTipPanel.h"
#include "ui/panels/TipsPanel.h"
#include "ui/panels/UIEffectQueue.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UnlockTables.h"
#include "ui/panels/WaitingPanel.h"
#include "ui/render/ChangeMaterialRQ.h"
#include "ui/render/ChangeMaterialRQForChildren.h"
#include "ui/render/ChangeRenderQ.h"
#include "ui/render/MetarialChange.h"
#include "ui/render/SelfRenderQueueSorter.h"
#include "ui/rewards/BattleFourResultBar.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/rewards/DropItemPanel.h"
#include "ui/rewards/FlyEffect.h"
#include "ui/rewards/GetRewardLightPanel.h"
#include "ui/rewards/GetRewardPanel.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/rewards/IconScrollCell.h"
#include "ui/rewards/NumberEffect.h"
#include "ui/rewards/ResultGoldFly.h"
#include "ui/rewards/ZuanShiEffect.h"
#include "ui/script/LuaBasePanel.h"
#include "ui/script/LuaEndlessScrollBar.h"
#include "ui/script/ScriptCallTool.h"
#include "ui/widgets/AttackLightConfig.h"
#include "ui/widgets/CameraView.h"
#include "ui/widgets/DragRect.h"
#include "ui/widgets/DragonEffect.h"
#include "ui/widgets/EffectPlayReserve.h"
#include "ui/widgets/EffectRandomSound.h"
#include "ui/widgets/EffectSound.h"
#include "ui/widgets/LightBase.h"
#include "ui/widgets/MeTweenPostion.h"
#include "ui/widgets/RateBar.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/widgets/ShowAnimation.h"
#include "ui/widgets/ShowModelConfig.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/TweenFinished.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/TweenOffset.h"
#include "ui/widgets/TweenPositionBezier.h"
#include "ui/widgets/TweenScrollView.h"
#include "ui/widgets/WidgetAlign.h"

namespace {
// A hook nobody has set counts as 0, since calling an empty std::function would throw.
int Call(const std::function<int()>& f) { return f ? f() : 0; }
} // namespace

// Each call carries out one phase, and a phase without a case here does nothing. Hooks are plain
// assignments, so running the component phase again replaces them.
void RegisterUiFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        // The registry is shared by the whole process. Templates and scene files name components
        // by type, such as "BasePanel", so a new UI component needs a line here before any
        // template that uses it is loaded.
        plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
        r.Register<BasePanel>();
        r.Register<ClickClose>();
        r.Register<HeiDi>();
        r.Register<ConfirmPanel>();
        r.Register<TipsPanel>();
        r.Register<PaoMaDengPanel>();
        r.Register<PublicTipPanel>();
        r.Register<WaitingPanel>();
        r.Register<UIManager>();
        r.Register<ReLinkPanel>();
        r.Register<BaseScene>();
        r.Register<RestartScene>();
        r.Register<UIEffectQueue>();
        r.Register<SelfRenderQueueSorter>();
        r.Register<ChangeRenderQ>();
        r.Register<ChangeMaterialRQ>();
        r.Register<ChangeMaterialRQForChildren>();
        r.Register<MetarialChange>();
        // The shared widgets and list cells that panel templates place (tabs, check boxes, progress
        // bars, drag-list cells).
        r.Register<GuideTipPanel>();
        r.Register<SelectBtn>();
        r.Register<SelectGroup>();
        r.Register<SelfCheckBox>();
        r.Register<RateBar>();
        r.Register<SelfScrollBar>();
        r.Register<BaseDropMenuPanel>();
        r.Register<BaseDropMenuBar>();
        r.Register<BaseEffect>();
        r.Register<AttackLightConfig>();
        r.Register<CameraView>();
        r.Register<DragRect>();
        r.Register<DragonEffect>();
        r.Register<EffectPlayReserve>();
        r.Register<EffectRandomSound>();
        r.Register<EffectSound>();
        r.Register<LightBase>();
        r.Register<ShowAnimation>();
        r.Register<ShowModelConfig>();
        r.Register<SelfScrollView>();
        r.Register<SelfSlideBar>();
        r.Register<SelfProgressBar>();
        r.Register<AdaptiveUI>();
        r.Register<AdaptiveScroll>();
        r.Register<TweenFinished>();
        r.Register<SelfScrollerBar>();
        r.Register<SelfWrapContent>();
        r.Register<SelfScrollerView>();
        r.Register<SelfScrollView2>();
        r.Register<WidgetAlign>();
        r.Register<TweenController>();
        r.Register<TweenOffset>();
        r.Register<TweenNumber>();
        r.Register<MeTweenPostion>();
        // Besides its type, TweenFinished needs its method registered under the text name, so that
        // a message sent as "FinishTween" reaches it.
        plat::Messages::Register<TweenFinished>("FinishTween", &TweenFinished::FinishTween);
        r.Register<TweenPositionBezier>();
        r.Register<DropItem>();
        r.Register<DropItemFlyPanel>();
        r.Register<ZuanShiEffect>();
        r.Register<BattleResultBar>();
        r.Register<BattleFourResultBar>();
        r.Register<GetRewardPanel>();
        r.Register<GetRewardLightPanel>();
        r.Register<DropItemPanel>();
        r.Register<FlyEffect>();
        r.Register<ResultGoldFly>();
        r.Register<NumberEffect>();
        r.Register<IconScrollCell>();
        r.Register<EndlessScrollView>();
        r.Register<EndlessScrollerBar>();
        r.Register<TweenScrollView>();
        r.Register<LuaBasePanel>();
        r.Register<LuaEndlessScrollBar>();
        // The timed show, hide and animation helpers.
        r.Register<AnimationCode>();
        r.Register<DelayShow>();
        r.Register<DelayShowAnim>();
        r.Register<DeleteEft>();
        r.Register<HideEft>();
        r.Register<ParticleStartTimeChange>();
        r.Register<SpineAnimQueue>();
        r.Register<TimeWarch>();
        // Scripts find the ScriptCallTool table from the first script of the run on.
        ScriptCallTool::getLuaEnv();

        // The panel manager's view of the root object, the player data and the tables.
        UIManagerHooks& hooks = UIManager::hooks;
        // Fills the rule and prompt entries, systemOpenRule and openSystemPrompt; the assignments
        // below add the entries that need other sources.
        InstallUnlockTableHooks(hooks);
        // Gives a borrowed pointer, null when there is no pool or the pool has no model yet.
        // Callers should ask again each time and not keep it, because a reset of the pool replaces
        // the model.
        hooks.openSystemModel = []() -> OpenSystemModel* {
            return DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
        };
        // An empty name means "no name to show" and comes back when the tables are not loaded, the
        // level has no row or the row is null. With rows for levels 1 and 71 only, 71 gives its
        // own row's name and 800 gives an empty one.
        hooks.levelName = [](int levelId) -> std::string {
            const StaticDataPool* tables = StaticDataPool::instance;
            if (!tables || !tables->staticGameLevelPool) return {};
            // A level the tables lack would be named by level 1's row; no name keeps the lock
            // without a tip that sends the player to the wrong stage.
            if (!tables->staticGameLevelPool->HasLevel(levelId)) return {};
            // The row belongs to the pool; the name is copied into the returned string.
            const StaticGameLevelVo* row = tables->staticGameLevelPool->GetStaticDataVo(levelId);
            return row ? row->name : std::string();
        };
        hooks.rewardTips = [](const std::string& rewards) { GetRewardTips::ShowTips(rewards, false); };
        // The rewards are not passed in: they are read from the pool's tipData.param2 at the
        // moment of opening, so the caller must have stored them there first. Without a pool the
        // panel opens with an empty string.
        hooks.openRewardPanel = [] {
            GetRewardPanel::Open(DataPool::instance ? DataPool::instance->tipData.param2 : std::string());
        };
        // Does nothing when the panel is null or its object has no GetRewardLightPanel, so a
        // failed creation can be passed straight in.
        hooks.fillLightPanel = [](plat::GameObject* panel, const std::string& rewards) {
            if (auto* light = panel ? panel->GetComponent<GetRewardLightPanel>() : nullptr) light->Create(rewards);
        };
        // Builds a new snapshot at each call, which lets the gate see progress made since the last
        // panel was opened. Each source is optional, and a missing one leaves its fields at their
        // defaults.
        hooks.facts = [] {
            PanelPathFacts facts;
            if (const GameMain* gm = GameMain::instance) {
                // Both values come from the root object, which may not exist yet, as in a test
                // that makes only a pool.
                facts.inReview = gm->inReview;
                facts.platId = static_cast<int>(gm->platId);
            }
            if (const DataPool* pool = DataPool::instance) {
                // The pool's hooks are filled elsewhere and may be unset; Call then gives 0, which
                // reads as nothing reached.
                facts.zhuanshen = Call(pool->hooks.zhuanshen);
                facts.openLevel = Call(pool->hooks.guajiLevel);
            }
            // This goes through the static member because the lambda captures nothing, and so it
            // sees a hook that is set after this registration.
            facts.fubenOpenLevel = Call(UIManager::hooks.fubenOpenLevel);
            return facts;
        };
        break;
    }
    case FeaturePhase::DataPool: {
        // This phase works on the pool being set up, so it must touch that pool and not
        // DataPool::instance.
        DataPool& pool = FeatureDataPool();
        // Only the recipe is stored here. The pool runs it whenever it makes its models, so each
        // reset starts with an empty model: an id opened before the reset is no longer open after
        // it.
        pool.factories.openSystemModel = [] { return MakeOwnedService<OpenSystemModel>(); };
        // The model is remade by every reset, so the route finds it anew each time.
        pool.SetRoute(OpenSystemModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // The pool comes in as an argument, so the route keeps no reference to one that may be
            // gone. A message that arrives while there is no model is dropped.
            if (p.openSystemModel) p.openSystemModel->Update(msg);
        });
        break;
    }
    }
}
