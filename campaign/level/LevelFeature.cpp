#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/lineup/BuZhenVo.h"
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
#include "campaign/level/LevelUpAnimPanel.h"
#include "campaign/level/MapMoveComponent.h"
#include "campaign/level/OffLineCell.h"
#include "campaign/level/OffLinePanel.h"
#include "campaign/level/QuickBattleConfirmPanel.h"
#include "campaign/level/QuickBattlePanel.h"
#include "campaign/level/ShiFaLv100.h"
#include "campaign/level/ShiFaLv100Panel.h"
#include "campaign/level/ShipBobble.h"
#include "campaign/level/ShuXingUpTip.h"
#include "campaign/level/TargetReward.h"
#include "campaign/level/TargetRewardBar.h"
#include "campaign/level/TargetRewardPanel.h"
#include "campaign/level/XinShouJingYanBar.h"
#include "campaign/level/XinShouJingYanPanel.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "campaign/level/ZhanLiUpAnim.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/info/EquipPanelUi.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

LevelUpAnimPanel* OpenLevelUpPanel() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::LevelUpAnimPanel) : nullptr;
    return go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
}

} // namespace

// The idle campaign: its screen and panels, the level-up and power-rise overlays, and the player
// data's reads of its progress.
void RegisterLevelFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The campaign idle loop: the campaign screen and its panels.
        registry.Register<GameLevelPanel>();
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
        BattlePanel::resultHooks.openLevel = [] {
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->openLevel : 0;
        };
        BattlePanel::resultHooks.recordsTaken = [] { return GameLevelPanel::instance != nullptr; };
        // The forge's set lists and the refining buttons leave out the campaign's reward pieces.
        ForgeHooks::hooks.rewardFuBenDrop = [] { return GameLevelPanel::rewardFuBenDrop; };
        EquipPanelUi::hooks.rewardFuBenDrop = ForgeHooks::hooks.rewardFuBenDrop;

        // The level-up and power-rise overlays, and the line-up model's calls into panel 211.
        registry.Register<LevelUpAnimPanel>();
        registry.Register<ShuXingUpTip>();
        registry.Register<ZhanLiUpAnim>();
        BuZhenVo::hooks.startTotalZhanLi = [](int32_t rise) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::LevelUpAnimPanel);
            LevelUpAnimPanel* panel = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
            if (panel) panel->StartTotalZhanLi(rise);
            return panel != nullptr;
        };
        BuZhenVo::hooks.addTotal = [](int32_t rise) {
            if (LevelUpAnimPanel* p = OpenLevelUpPanel()) p->AddTotal(rise);
        };
        BuZhenVo::hooks.createShuXing = [](const std::vector<AttributeVo>& atts) {
            if (LevelUpAnimPanel* p = OpenLevelUpPanel()) p->CreateShuXing(atts);
        };

        // What the panel manager reads of the progress.
        UIManager::hooks.fubenOpenLevel = [] {
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->openLevel : 0;
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The campaign idle loop's models. They are remade by every reset, so each route finds its
        // model anew. Readers registered before (a partial client's hub mirror of progress or red
        // dots' copy of the newbie rewards) run after the model.
        pool.factories.fubenModel = [] { return MakeOwnedService<FubenModel>(); };
        pool.factories.xingshouJingYanModel = [] { return MakeOwnedService<XingShouJingYanModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_FUBEN, [then = pool.RouteOf(Opcodes::RESPONSE_FUBEN)](DataPool& p, const nlohmann::json& msg) {
            if (p.fubenModel) p.fubenModel->Update(msg);
            if (then) (*then)(p, msg);
        });
        pool.SetRoute(XingShouJingYanModel::kPd, [next = pool.RouteOf(XingShouJingYanModel::kPd)](DataPool& p, const nlohmann::json& msg) {
            if (p.xingshouJingYanModel) p.xingshouJingYanModel->Update(msg);
            if (next) (*next)(p, msg);
        });
        // The progress, rebirth and record-queue hooks of the player data.
        pool.hooks.guajiLevel = [] {
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->guajiLevel : 0;
        };
        pool.hooks.zhuanshen = [] { return GameLevelHooks::ZhuanShen(); };
        // Another reader of the queue (not the campaign screen, which caches the record it takes).
        pool.hooks.battleModelTaken = [](BattleModel& taken) {
            DataPool* p = DataPool::instance;
            if (p && p->fubenModel) p->fubenModel->TakeBattleModel(std::make_shared<BattleModel>(taken));
        };
        break;
    }
    }
}
