/*
 * Connects the UI layer to the rest of the program at start-up. One function queues a callback
 * that gives each DataPool the open-system model's factory and message route, then fills the
 * static hooks of UIManager. Those hooks look up the DataPool, GameMain and table singletons when
 * called, not when installed, so they can be set before the singletons exist and give empty, null
 * or default results until then. The other function registers component types with the registry it
 * is given.
 */
#include "ui/panels/UiRegistration.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UnlockTables.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/panels/BaseDropMenuBar.h"
#include "ui/panels/BaseDropMenuPanel.h"
#include "ui/panels/BaseEffect.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/lists/SelfSlideBar.h"
#include "ui/lists/SelfProgressBar.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/lists/AdaptiveScroll.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfWrapContent.h"
#include "ui/lists/SelfScrollerView.h"
#include "ui/lists/SelfScrollView2.h"
#include "ui/widgets/TweenFinished.h"
#include "ui/widgets/WidgetAlign.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/TweenOffset.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/MeTweenPostion.h"
#include "platform/runtime/Messages.h"
#include "ui/widgets/RateBar.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/widgets/AttackLightConfig.h"
#include "ui/widgets/CameraView.h"
#include "ui/widgets/DragRect.h"
#include "ui/widgets/DragonEffect.h"
#include "ui/widgets/EffectPlayReserve.h"
#include "ui/widgets/EffectRandomSound.h"
#include "ui/widgets/EffectSound.h"
#include "ui/widgets/LightBase.h"
#include "ui/widgets/ShowAnimation.h"
#include "ui/widgets/ShowModelConfig.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/widgets/TweenPositionBezier.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/rewards/ZuanShiEffect.h"
#include "ui/rewards/BattleFourResultBar.h"
#include "ui/rewards/DropItemPanel.h"
#include "ui/rewards/GetRewardLightPanel.h"
#include "ui/rewards/GetRewardPanel.h"
#include "ui/rewards/FlyEffect.h"
#include "ui/rewards/IconScrollCell.h"
#include "ui/rewards/NumberEffect.h"
#include "ui/rewards/ResultGoldFly.h"

namespace {
// Calls the function, or gives 0 when it is empty, since calling an empty std::function throws.
int Call(const std::function<int()>& f) { return f ? f() : 0; }
} // namespace

// Nothing here touches a live DataPool: the model's factory and route wait in featureRegistrations
// for a pool to be passed in. Each call appends another entry to that list, while the hooks would
// merely be overwritten.
void RegisterUiFeature() {
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.openSystemModel = [] { return MakeOwnedService<OpenSystemModel>(); };
        // The model is remade by every reset, so the route finds it anew each time.
        pool.SetRoute(OpenSystemModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // A message that arrives while there is no model is dropped.
            if (p.openSystemModel) p.openSystemModel->Update(msg);
        });
    });

    UIManagerHooks& hooks = UIManager::hooks;
    // Sets only systemOpenRule and openSystemPrompt, which nothing below assigns, so its place
    // among these lines does not matter.
    InstallUnlockTableHooks(hooks);
    hooks.openSystemModel = []() -> OpenSystemModel* {
        // The pointer is borrowed from the pool, which owns the model and remakes it on reset, so
        // callers should fetch it again instead of keeping it.
        return DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
    };
    hooks.levelName = [](int levelId) -> std::string {
        const StaticDataPool* tables = StaticDataPool::instance;
        if (!tables || !tables->staticGameLevelPool) return {};
        // A level the tables lack would be named by level 1's row; no name keeps the lock
        // without a tip that sends the player to the wrong stage.
        if (!tables->staticGameLevelPool->HasLevel(levelId)) return {};
        const StaticGameLevelVo* row = tables->staticGameLevelPool->GetStaticDataVo(levelId);
        return row ? row->name : std::string();
    };
    hooks.rewardTips = [](const std::string& rewards) { GetRewardTips::ShowTips(rewards, false); };
    hooks.openRewardPanel = [] {
        // The rewards come from the pool's tipData when the hook runs, so tipData must already
        // hold the result message to be shown; without a pool the panel opens on an empty string.
        GetRewardPanel::Open(DataPool::instance ? DataPool::instance->tipData.param2 : std::string());
    };
    hooks.fillLightPanel = [](plat::GameObject* panel, const std::string& rewards) {
        // A null panel, or one without the GetRewardLightPanel component, is left alone.
        if (auto* light = panel ? panel->GetComponent<GetRewardLightPanel>() : nullptr) light->Create(rewards);
    };
    // Builds a fresh set of facts on each call, so progress made since the last one is seen. The
    // two sources are checked apart: with no GameMain the build facts keep their defaults while
    // the progress is still read, and the other way round.
    hooks.facts = [] {
        PanelPathFacts facts;
        if (const GameMain* gm = GameMain::instance) {
            facts.inReview = gm->inReview;
            facts.platId = static_cast<int>(gm->platId);
        }
        if (const DataPool* pool = DataPool::instance) {
            // These go through the pool's own hooks, and one that is not filled counts as 0.
            facts.zhuanshen = Call(pool->hooks.zhuanshen);
            facts.openLevel = Call(pool->hooks.guajiLevel);
        }
        return facts;
    };
}

// Each component type has to be registered by its own line, so a new shared widget needs both its
// header above and a line here.
void RegisterUiWidgetComponents(plat::ComponentRegistry& registry) {
    registry.Register<GuideTipPanel>();
    registry.Register<SelectBtn>();
    registry.Register<SelectGroup>();
    registry.Register<SelfCheckBox>();
    registry.Register<RateBar>();
    registry.Register<SelfScrollBar>();
    registry.Register<BaseDropMenuPanel>();
    registry.Register<BaseDropMenuBar>();
    registry.Register<BaseEffect>();
    registry.Register<AttackLightConfig>();
    registry.Register<CameraView>();
    registry.Register<DragRect>();
    registry.Register<DragonEffect>();
    registry.Register<EffectPlayReserve>();
    registry.Register<EffectRandomSound>();
    registry.Register<EffectSound>();
    registry.Register<LightBase>();
    registry.Register<ShowAnimation>();
    registry.Register<ShowModelConfig>();
    registry.Register<SelfScrollView>();
    registry.Register<SelfSlideBar>();
    registry.Register<SelfProgressBar>();
    registry.Register<AdaptiveUI>();
    registry.Register<AdaptiveScroll>();
    registry.Register<TweenFinished>();
    registry.Register<SelfScrollerBar>();
    registry.Register<SelfWrapContent>();
    registry.Register<SelfScrollerView>();
    registry.Register<SelfScrollView2>();
    registry.Register<WidgetAlign>();
    registry.Register<TweenController>();
    registry.Register<TweenOffset>();
    registry.Register<TweenNumber>();
    registry.Register<MeTweenPostion>();
    // Binds the message name "FinishTween" to the member function. The name is a plain string, so
    // renaming the method does not change it, and senders must keep using this spelling.
    plat::Messages::Register<TweenFinished>("FinishTween", &TweenFinished::FinishTween);
    registry.Register<TweenPositionBezier>();
    registry.Register<DropItem>();
    registry.Register<DropItemFlyPanel>();
    registry.Register<ZuanShiEffect>();
    // This type has no header of its own name in the list above; its declaration comes in through
    // one of the others.
    registry.Register<BattleResultBar>();
    registry.Register<BattleFourResultBar>();
    registry.Register<GetRewardPanel>();
    registry.Register<GetRewardLightPanel>();
    registry.Register<DropItemPanel>();
    registry.Register<FlyEffect>();
    registry.Register<ResultGoldFly>();
    registry.Register<NumberEffect>();
    registry.Register<IconScrollCell>();
}
