/*
 * Puts the campaign's component types into a registry, then wires its models into DataPool and its
 * readers into the battle, forge and equipment hooks. The wiring goes through Routes, which is
 * queued in DataPool::featureRegistrations and also run at once on a pool that already exists.
 * From then on a campaign message goes to the model first and next to whatever route the pool held
 * before. The hooks look up DataPool::instance on each call and keep no model pointer, so they
 * stay valid when the pool's models are replaced. CreateGameLevelView stands apart and only builds
 * the screen.
 */
#include "campaign/level/RegisterGameLevel.h"

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/BossBtnState.h"
#include "campaign/level/ChatMaxPanel.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelBtnsView.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/level/KaTuBuffPanel.h"
#include "campaign/level/MapMoveComponent.h"
#include "campaign/level/OffLineCell.h"
#include "campaign/level/OffLinePanel.h"
#include "campaign/level/QuickBattleConfirmPanel.h"
#include "campaign/level/QuickBattlePanel.h"
#include "campaign/level/ShiFaLv100.h"
#include "campaign/level/ShiFaLv100Panel.h"
#include "campaign/level/ShipBobble.h"
#include "campaign/level/TargetReward.h"
#include "campaign/level/TargetRewardBar.h"
#include "campaign/level/TargetRewardPanel.h"
#include "campaign/level/XinShouJingYanBar.h"
#include "campaign/level/XinShouJingYanPanel.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "campaign/story/StoryViewer.h"
#include "core/DataPool.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/info/EquipPanelEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"

GameLevelHooks GameLevelHooks::hooks;

namespace {
// Each run wraps the route it finds in the pool. A second run on the same pool would wrap its own
// wrapper and update each model twice per message, so run it once per pool.
void Routes(DataPool& pool) {
    pool.factories.fubenModel = [] { return MakeOwnedService<FubenModel>(); };
    pool.factories.xingshouJingYanModel = [] { return MakeOwnedService<XingShouJingYanModel>(); };
    // The models are remade by every reset, so each route finds its model anew.
    // Readers registered before (the hub's mirror of progress, the red dots' copy of the newbie
    // rewards) run after the model.
    auto before = pool.routes.find(FubenModel::kPd);
    // The shared pointer is taken before SetRoute replaces the entry; the lambda's copy keeps the
    // earlier route alive. It is null when nobody had registered for this pd.
    std::shared_ptr<const DataPool::Route> then = before == pool.routes.end() ? nullptr : before->second;
    pool.SetRoute(FubenModel::kPd, [then](DataPool& p, const nlohmann::json& msg) {
        if (p.fubenModel) p.fubenModel->Update(msg);
        if (then) (*then)(p, msg);
    });
    auto readers = pool.routes.find(XingShouJingYanModel::kPd);
    std::shared_ptr<const DataPool::Route> next = readers == pool.routes.end() ? nullptr : readers->second;
    // Update throws on a malformed claim list, and the earlier readers are then skipped, so they
    // never act on a message that the model refused.
    pool.SetRoute(XingShouJingYanModel::kPd, [next](DataPool& p, const nlohmann::json& msg) {
        if (p.xingshouJingYanModel) p.xingshouJingYanModel->Update(msg);
        if (next) (*next)(p, msg);
    });
    // Without a pool or a model the level reads as 0, which callers cannot tell apart from no
    // progress.
    pool.hooks.guajiLevel = [] {
        const DataPool* p = DataPool::instance;
        return p && p->fubenModel ? p->fubenModel->guajiLevel : 0;
    };
    pool.hooks.zhuanshen = [] { return GameLevelHooks::ZhuanShen(); };
    // Another reader of the queue (not the campaign screen, which caches the record it takes).
    pool.hooks.battleModelTaken = [](BattleModel& taken) {
        DataPool* p = DataPool::instance;
        // The model gets its own copy of the record, so it does not depend on how long the caller
        // keeps the one passed in.
        if (p && p->fubenModel) p->fubenModel->TakeBattleModel(std::make_shared<BattleModel>(taken));
    };
}
} // namespace

// The old children are hidden, not destroyed, and this happens before the new screen is added so
// that the screen itself is not switched off. They stay hidden even if the template fails to load.
plat::GameObject* CreateGameLevelView(plat::GameObject* battleGroup) {
    if (!battleGroup) return nullptr;
    for (size_t i = 0; i < battleGroup->childCount(); ++i) battleGroup->GetChild(i)->SetActive(false);
    plat::GameObject* screen = PanelLoader::Instantiate(GameLevelPanel::kTemplate, battleGroup);
    const BasePanel* main = battleGroup->GetComponentInParent<BasePanel>();
    const plat::UIPanel* own = main ? main->gameObject()->GetComponent<plat::UIPanel>() : nullptr;
    // Without an owning panel to measure from, the screen is returned with the depths and layer of
    // its template.
    if (!screen || !own) return screen;
    // Shifting each depth by the same amount keeps the order inside the screen: with the main
    // panel at 10, template depths 0 and 3 become 11 and 14.
    for (plat::UIPanel* p : screen->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(own->depth() + 1 + p->depth());
    screen->SetLayerRecursively(battleGroup->layer());
    return screen;
}

void RegisterGameLevel(plat::ComponentRegistry& registry) {
    registry.Register<GameLevelPanel>();
    registry.Register<StoryViewer>(); // the screen's chapter strip
    registry.Register<GameLevelMap>();
    registry.Register<MapMoveComponent>();
    registry.Register<ShipBobble>();
    registry.Register<GameLevelBtnsView>();
    registry.Register<GameLevelBtnFit>();
    registry.Register<BossBtnState>();
    registry.Register<KaTuBuffPanel>();
    registry.Register<ChatMaxPanel>();
    registry.Register<TargetReward>();
    registry.Register<OffLinePanel>();
    registry.Register<OffLineCell>();
    registry.Register<QuickBattlePanel>();
    registry.Register<QuickBattleConfirmPanel>();
    registry.Register<ShiFaLv100Panel>();
    registry.Register<ShiFaLv100>();
    registry.Register<TargetRewardPanel>();
    registry.Register<TargetRewardBar>();
    registry.Register<XinShouJingYanPanel>();
    registry.Register<XinShouJingYanBar>();
    // The registrations above run on every call, since each call may bring another registry. What
    // follows changes process-wide state, and repeating it would queue Routes twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    DataPool::featureRegistrations.push_back(Routes);
    if (DataPool* pool = DataPool::instance) {
        Routes(*pool);
        // A model is made only where there is none, so progress already received is kept.
        if (!pool->fubenModel) pool->fubenModel = pool->factories.fubenModel();
        if (!pool->xingshouJingYanModel) pool->xingshouJingYanModel = pool->factories.xingshouJingYanModel();
    }
    BattlePanel::resultHooks.openLevel = [] {
        const DataPool* p = DataPool::instance;
        return p && p->fubenModel ? p->fubenModel->openLevel : 0;
    };
    BattlePanel::resultHooks.recordsTaken = [] { return GameLevelPanel::instance != nullptr; };
    // The forge's set lists and the refining buttons leave out the campaign's reward pieces.
    ForgeHooks::hooks.rewardFuBenDrop = [] { return GameLevelPanel::rewardFuBenDrop; };
    // Copies the function assigned just above, so it must stay after that line; changing the
    // forge's hook later does not change this one.
    EquipPanelEnv::hooks.rewardFuBenDrop = ForgeHooks::hooks.rewardFuBenDrop;
}
