/*
 * Connects the campaign code to the rest of the game in two phases. The component phase registers
 * the screen parts and fills hooks through which lower layers such as battle, forge and panel
 * manager reach campaign panels without knowing them. The data phase gives the pool factories for
 * the campaign models and routes that carry server messages to them. Hooks and routes look up the
 * pool, model or panel when called, since these may be absent or replaced between calls. Some
 * hooks and routes wrap what was set before, so the order of registration matters.
 */
#include "campaign/CampaignFeature.h"

#include <nlohmann/json.hpp>

#include "account/role/CreateRolePanelHooks.h"
#include "battle/lineup/BuZhenVo.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BtnTipsPacket.h"
#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossBattleInfoPanel.h"
#include "campaign/boss/BossBattlePanel.h"
#include "campaign/boss/BossDamageBar.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossHuoDongPanel.h"
#include "campaign/boss/BossInfoPanel.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/BossRankingBar.h"
#include "campaign/boss/BossRankingPanel.h"
#include "campaign/boss/BossSkillRow.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossPanel.h"
#include "campaign/boss/ShuangMianBossRankingPanel.h"
#include "campaign/dungeon/EverydayFuBenBar.h"
#include "campaign/dungeon/EverydayFuBenPanel.h"
#include "campaign/dungeon/EverydayFubenDifficultBar.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/RiChangFuBenPanel.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "campaign/dungeon/SpecialFuBenBar.h"
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"
#include "campaign/dungeon/SpecialFuBenPanel.h"
#include "campaign/dungeon/SpecialFubenDifficultBar.h"
#include "campaign/guide/GongLvePanel.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/guide/GuidePacket.h"
#include "campaign/guide/GuideTipRule.h"
#include "campaign/guide/NoOpenTip.h"
#include "campaign/guide/OpenTipPanel.h"
#include "campaign/guide/SiGePanel.h"
#include "campaign/guide/TipGuidePanel.h"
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
#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "campaign/story/JuQingHuiGuBar.h"
#include "campaign/story/JuQingHuiGuMenuBar.h"
#include "campaign/story/JuQingHuiGuMenuPanel.h"
#include "campaign/story/JuQingHuiGuPanel.h"
#include "campaign/story/StoryViewer.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/info/EquipPanelEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

// The single definition of the static hook table declared in the class.
GameLevelHooks GameLevelHooks::hooks;

namespace {

// Builds a route that passes a message to one method of one model. It keeps the pool's member slot
// and not the model itself, so it finds the current model after a reset and drops the message
// while the slot is empty.
template <class Model, class Op>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot, Op op) {
    return [slot, op](DataPool& p, const nlohmann::json& m) {
        if (Model* model = (p.*slot).get()) (model->*op)(m);
    };
}

// Finds the level-up panel only if it is already open and never opens it, unlike startTotalZhanLi
// below. Null also stands for a panel object without the component.
LevelUpAnimPanel* OpenLevelUpPanel() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::LevelUpAnimPanel) : nullptr;
    return go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
}

// The row of an open-system entry, or null while the tables are not loaded. Both the unlock note
// and the story dialog below are filled from it.
const StaticJuQingDialogVo* OpenSystemRow(int systemId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticOpenSystemPool ? tables->staticOpenSystemPool->GetStaticDataVo(systemId) : nullptr;
}

} // namespace

void RegisterCampaignFeature(FeaturePhase phase) {
    // There is no default branch, so a phase other than these two does nothing here.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
        // The boss damage statistics the battle layer's result screen opens, and the box rewards.
        r.Register<BossBattleDamagePanel>();
        // A template can use these components once they are registered, so a new campaign
        // component has to be added to this phase as well.
        r.Register<BossDamageBar>();
        r.Register<BoxInfoPanel>();

        // The daily challenges: the daily and special dungeons, the daily hub, the world boss and
        // the two boss events.
        r.Register<EverydayFuBenPanel>();
        r.Register<EverydayFuBenBar>();
        r.Register<EverydayFubenDifficultBar>();
        r.Register<SpecialFuBenPanel>();
        r.Register<SpecialFuBenBar>();
        r.Register<SpecialFubenDifficultBar>();
        r.Register<SpecialFuBenInfoPanel>();
        r.Register<RiChangPanel>();
        r.Register<RiChangFuBenPanel>();
        r.Register<BossBattlePanel>();
        r.Register<BossInfoPanel>();
        r.Register<BossSkillRow>();
        r.Register<BossBattleInfoPanel>();
        r.Register<BossHuoDongPanel>();
        r.Register<BossRankingPanel>();
        r.Register<BossRankingBar>();
        r.Register<ShuangMianBossPanel>();
        r.Register<ShuangMianBossRankingPanel>();

        // The campaign idle loop: the campaign screen and its panels.
        r.Register<GameLevelPanel>();
        r.Register<StoryViewer>(); // the screen's chapter strip
        r.Register<GameLevelMap>();
        r.Register<MapMoveComponent>();
        r.Register<ShipBobble>();
        r.Register<GameLevelBtnsView>();
        r.Register<GameLevelBtnFit>();
        r.Register<BossBtnState>();
        r.Register<KaTuBuffPanel>();
        r.Register<ChatMaxPanel>();
        r.Register<TargetReward>();
        r.Register<OffLinePanel>();
        r.Register<OffLineCell>();
        r.Register<QuickBattlePanel>();
        r.Register<QuickBattleConfirmPanel>();
        r.Register<ShiFaLv100Panel>();
        r.Register<ShiFaLv100>();
        r.Register<TargetRewardPanel>();
        r.Register<TargetRewardBar>();
        r.Register<XinShouJingYanPanel>();
        r.Register<XinShouJingYanBar>();
        // Read through the pool at call time, because the model is remade by resets; a pointer
        // kept here would go stale. Without a pool or model the level counts as 0.
        BattlePanel::resultHooks.openLevel = [] {
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->openLevel : 0;
        };
        // True while the campaign screen's instance pointer is set, asked afresh at every call.
        BattlePanel::resultHooks.recordsTaken = [] { return GameLevelPanel::instance != nullptr; };
        // The forge's set lists and the refining buttons leave out the campaign's reward pieces.
        ForgeHooks::hooks.rewardFuBenDrop = [] { return GameLevelPanel::rewardFuBenDrop; };
        // Copies the hook set just above, so it must stay after that line; both then read the same
        // static of GameLevelPanel.
        EquipPanelEnv::hooks.rewardFuBenDrop = ForgeHooks::hooks.rewardFuBenDrop;

        // The level-up and power-rise overlays, and the line-up model's calls into panel 211.
        r.Register<LevelUpAnimPanel>();
        r.Register<ShuXingUpTip>();
        r.Register<ZhanLiUpAnim>();
        // Opens the panel and starts the total in it. The result tells the line-up model whether a
        // panel took the rise: false when the panel did not open or lacks its component.
        BuZhenVo::hooks.startTotalZhanLi = [](int32_t rise) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::LevelUpAnimPanel);
            LevelUpAnimPanel* panel = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
            if (panel) panel->StartTotalZhanLi(rise);
            return panel != nullptr;
        };
        // Adds to a panel that is already showing. When none is open the rise is dropped, not
        // saved for the next one.
        BuZhenVo::hooks.addTotal = [](int32_t rise) {
            if (LevelUpAnimPanel* p = OpenLevelUpPanel()) p->AddTotal(rise);
        };
        // Follows the same rule as addTotal: no open panel, no attribute list.
        BuZhenVo::hooks.createShuXing = [](const std::vector<AttributeVo>& atts) {
            if (LevelUpAnimPanel* p = OpenLevelUpPanel()) p->CreateShuXing(atts);
        };

        // The tutorial, button tips, unlock notes, strategy guide and the stories with their
        // review, and what they hand the layers below: the panel manager's note and story fills,
        // the tip rule, the result routing's story openers, the naming panel's step report.
        r.Register<JuQingDialogPanel>();
        r.Register<JuQingDialogCell>();
        r.Register<JuQingGuoGuanView>();
        r.Register<JuQingHuiGuPanel>();
        r.Register<JuQingHuiGuBar>();
        r.Register<JuQingHuiGuMenuPanel>();
        r.Register<JuQingHuiGuMenuBar>();
        r.Register<TipGuidePanel>();
        r.Register<SiGePanel>();
        r.Register<GuideIconFlyPanel>();
        r.Register<OpenTipPanel>();
        r.Register<NoOpenTip>();
        r.Register<GongLvePanel>();
        // The rule is a plain static function and needs no state, while the hooks around it are
        // lambdas that build packets or look up components.
        GuideTipPanel::checkRule = &GuideTipRule::Check;
        GuideTipPanel::sendTip = [](int id) {
            BtnTipsPacket pkt;
            pkt.id = id;
            ScreenKit::Send(pkt);
        };
        // The panel may be null or lack the fly component; either way nothing happens.
        GuideTipPanel::flyIn = [](plat::GameObject* panel, const StaticGuideTipVo& row) {
            if (auto* fly = panel ? panel->GetComponent<GuideIconFlyPanel>() : nullptr) fly->Create(row);
        };
        // Needs both the component and the row. An unknown system id therefore leaves the opened
        // note as its template made it.
        UIManager::hooks.fillOpenTip = [](plat::GameObject* panel, int systemId) {
            auto* note = panel ? panel->GetComponent<OpenTipPanel>() : nullptr;
            if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); note && row) note->Create(*row);
        };
        // Works like fillOpenTip, with the same table and the same conditions, but for the story
        // dialog.
        UIManager::hooks.fillJuQingDialog = [](plat::GameObject* panel, int systemId) {
            auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr;
            if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); dialog && row) dialog->Create(*row);
        };
        // Gives the panel manager the same value as resultHooks.openLevel, again 0 without a
        // model.
        UIManager::hooks.fubenOpenLevel = [] {
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->openLevel : 0;
        };
        // Lets the naming panel report a tutorial step without knowing the packet type.
        CreateRolePanelHooks::hooks.sendGuide = [](int guideId) {
            GuidePacket pkt;
            pkt.guideId = guideId;
            ScreenKit::Send(pkt);
        };
        // The story openers after a won level boss; other result screens stay with what another
        // feature put there first.
        BattlePanel::resultHooks.fillPanel = [other = BattlePanel::resultHooks.fillPanel.Current()](
                                                 PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                 const BattleResultArgs& args) {
            // The id alone is not enough: JUQING_GUOGUAN with a level goes to the story view,
            // while the same id without one falls through to the earlier filler. Once id and
            // argument match, that filler is not asked, even if the panel lacks the component.
            if (id == PANEL_ID::JUQING_GUOGUAN && args.level) {
                if (auto* view = panel ? panel->GetComponent<JuQingGuoGuanView>() : nullptr) view->Create(*args.level);
            } else if (id == PANEL_ID::JuQingDialogPanel && args.story) {
                if (auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr) dialog->CreateGuanKa(*args.story);
            } else if (other) {
                // The filler was captured when this one was installed. A feature that registers
                // later has to capture this one in the same way, or the story screens stay
                // unfilled.
                other(id, panel, call, args);
            }
        };
        break;
    }
    case FeaturePhase::DataPool: {
        // This phase sets up the pool from FeatureDataPool, whereas the hooks further down read
        // DataPool::instance when they are called.
        DataPool& pool = FeatureDataPool();
        // The daily challenges' models.
        pool.factories.fubenHuoDongModel = [] { return MakeOwnedService<FubenHuoDongModel>(); };
        // The factories return a new model at each call, so the pool can remake its models without
        // this code running again.
        pool.factories.fubenTeShuModel = [] { return MakeOwnedService<FubenTeShuModel>(); };
        pool.factories.bossModel = [] { return MakeOwnedService<BossModel>(); };
        pool.factories.bossHuoDongModel = [] { return MakeOwnedService<BossHuoDongModel>(); };
        pool.factories.shuangMianBossHuoDongModel = [] { return MakeOwnedService<ShuangMianBossHuoDongModel>(); };
        // These routes go to their model alone; they do not pick up an earlier route as the
        // campaign ones below do.
        pool.SetRoute(FubenHuoDongModel::kPd, ModelRoute(&DataPool::fubenHuoDongModel, &FubenHuoDongModel::Update));
        pool.SetRoute(FubenTeShuModel::kPd, ModelRoute(&DataPool::fubenTeShuModel, &FubenTeShuModel::Update));
        // The boss data and the player's own data arrive under separate keys but end in the same
        // model, through two update methods. The two boss events below follow the same pattern.
        pool.SetRoute(BossModel::kBossPd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateBossData));
        pool.SetRoute(BossModel::kMePd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateMeData));
        pool.SetRoute(BossHuoDongModel::kBossPd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateBossData));
        pool.SetRoute(BossHuoDongModel::kMePd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateMeData));
        pool.SetRoute(ShuangMianBossHuoDongModel::kBossPd,
                      ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateBossData));
        pool.SetRoute(ShuangMianBossHuoDongModel::kMePd,
                      ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateMeData));

        // The campaign idle loop's models. They are remade by every reset, so each route finds its
        // model anew. Readers registered before (a partial client's hub mirror of progress or red
        // dots' copy of the newbie rewards) run after the model.
        pool.factories.fubenModel = [] { return MakeOwnedService<FubenModel>(); };
        pool.factories.xingshouJingYanModel = [] { return MakeOwnedService<XingShouJingYanModel>(); };
        // RouteOf is evaluated before SetRoute puts the new route in place, so then holds the
        // earlier reader and not this route itself.
        pool.SetRoute(FubenModel::kPd, [then = pool.RouteOf(FubenModel::kPd)](DataPool& p, const nlohmann::json& msg) {
            // The model is updated first, so the earlier reader already sees the new progress. It
            // still gets the message when there is no model.
            if (p.fubenModel) p.fubenModel->Update(msg);
            if (then) (*then)(p, msg);
        });
        // Chained like the progress route above: the model first, then the reader that was there
        // before.
        pool.SetRoute(XingShouJingYanModel::kPd, [next = pool.RouteOf(XingShouJingYanModel::kPd)](DataPool& p, const nlohmann::json& msg) {
            if (p.xingshouJingYanModel) p.xingshouJingYanModel->Update(msg);
            if (next) (*next)(p, msg);
        });
        // The progress, rebirth and record-queue hooks of the player data.
        pool.hooks.guajiLevel = [] {
            // The hook takes no pool argument, so it asks the global instance and answers 0 as
            // long as there is no pool or no model.
            const DataPool* p = DataPool::instance;
            return p && p->fubenModel ? p->fubenModel->guajiLevel : 0;
        };
        // The rebirth value comes from GameLevelHooks, not from a model in the pool.
        pool.hooks.zhuanshen = [] { return GameLevelHooks::ZhuanShen(); };
        // Another reader of the queue (not the campaign screen, which caches the record it takes).
        pool.hooks.battleModelTaken = [](BattleModel& taken) {
            DataPool* p = DataPool::instance;
            // The record arrives as a reference to the reader's own object. The model gets a
            // shared copy, which it can keep after that object is gone.
            if (p && p->fubenModel) p->fubenModel->TakeBattleModel(std::make_shared<BattleModel>(taken));
        };
        break;
    }
    }
}
