#include "battle/BattleFeature.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "battle/effect/BaseSkillEffect.h"
#include "battle/effect/BattleBuffFit.h"
#include "battle/lineup/BuZhenBubbles.h"
#include "battle/lineup/BuZhenCell.h"
#include "battle/lineup/BuZhenGuide.h"
#include "battle/lineup/BuZhenHeroBar.h"
#include "battle/lineup/BuZhenHeroCell.h"
#include "battle/lineup/BuZhenHeroLineUps.h"
#include "battle/lineup/BuZhenHeroPosBar.h"
#include "battle/lineup/BuZhenInfoCell.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenRenamePanel.h"
#include "battle/lineup/BuZhenSave.h"
#include "battle/lineup/BuZhenVo.h"
#include "battle/lineup/ZhenRongTuiJianBar.h"
#include "battle/lineup/ZhenRongTuiJianPanel.h"
#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BossHpBar.h"
#include "battle/replay/CriEft.h"
#include "battle/replay/HpCutDown.h"
#include "battle/replay/HpUp.h"
#include "battle/replay/TiBuPanel.h"
#include "battle/screens/BattlePanel2.h"
#include "battle/screens/BattleResultPanel.h"
#include "battle/screens/BattleSimpleResultPanel.h"
#include "battle/screens/BattleSpeedComponent.h"
#include "battle/skilltext/SkillDefine.h"
#include "battle/skilltext/SkillDefineScripts.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "hero/attr/HeroAttrHooks.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

constexpr float kAfterSceneLoad = 0.5f; // lets the main screen open first, so the battle lies above it
constexpr float kRetry = 1.0f;         // while a replay still runs, the next record waits for its end

bool OwnScreen(int type) {
    return type == BattleTypeDefine::FUBEN || type == BattleTypeDefine::MONIZHAN ||
           type == BattleTypeDefine::ZhanChang || type == BattleTypeDefine::KuangYeZhanChang;
}

// Until the campaign screen takes the records, the battle layer opens the full-screen panel with
// the oldest one that no screen of its own replays. A record that arrives while the loading
// screen still shows stays queued for the main scene; one that arrives during a replay waits
// for that replay's end and for its result screen. The retries belong to the panel manager, not
// to the full-screen panel: closing the result takes that panel away, and the queue must go on.
void OpenQueuedBattle(const EventParam& = {}) {
    DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    plat::Runtime* rt = plat::Runtime::Current();
    if (!pool || !ui || !rt) return;
    if (BattlePanel::resultHooks.recordsTaken && BattlePanel::resultHooks.recordsTaken()) return;
    if (!GameMain::CurLoadLevelName.empty() && rt->activeSceneName() != GameMain::CurLoadLevelName) return;
    auto& queue = pool->battleModels;
    auto next = std::find_if(queue.begin(), queue.end(), [](const auto& r) { return r && !OwnScreen(r->battleType); });
    if (next == queue.end()) return;
    TimeLine* tl = TimeLine::GetInstance();
    if (tl) tl->RemoveTimeEvent(TimeLineCall(&OpenQueuedBattle));
    // The result of the last replay closes the full-screen panel; the next record waits for it,
    // else it would start in the panel that closing the result then takes away.
    if (ui->HadOpenPanel(ToInt(PANEL_ID::BattleResultPanel))) {
        if (tl) tl->AddTimeEvent(TimeLineCall(&OpenQueuedBattle), kRetry, {}, ui->gameObject());
        return;
    }
    if (plat::GameObject* open = ui->GetPanelById(PANEL_ID::BattlePanel2)) {
        const BattlePanel2* shown = open->GetComponent<BattlePanel2>();
        const BattlePanel* view = shown ? shown->battlePanel.Get() : nullptr;
        if (view && view->battleModel && !view->battleModel->end) {
            if (tl) tl->AddTimeEvent(TimeLineCall(&OpenQueuedBattle), kRetry, {}, ui->gameObject());
            return;
        }
    }
    for (auto it = next; it != queue.end(); ++it) {
        if (!*it || OwnScreen((*it)->battleType)) continue;
        std::shared_ptr<BattleModel> record = *it;
        plat::GameObject* panel = ScreenKit::Open(PANEL_ID::BattlePanel2);
        BattlePanel2* screen = panel ? panel->GetComponent<BattlePanel2>() : nullptr;
        if (!screen) {
            plat::Log::Error("Battle: panel 1003 did not open; the record stays queued");
            return;
        }
        queue.erase(it);
        screen->Create(record);
        const bool more = std::any_of(queue.begin(), queue.end(), [](const auto& r) { return r && !OwnScreen(r->battleType); });
        if (more && tl) tl->AddTimeEvent(TimeLineCall(&OpenQueuedBattle), kRetry, {}, ui->gameObject());
        return;
    }
}

void OnSceneLoaded(const std::string& name) {
    if (name != GameMain::CurLoadLevelName || !UIManager::instance) return;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(&OpenQueuedBattle), kAfterSceneLoad, {}, UIManager::instance->gameObject());
}

} // namespace

void RegisterBattleFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // Effects, replays and the result screens.
        registry.Register<BaseSkillEffect>();
        registry.Register<BattleBuffFit>();
        registry.Register<BattleHeroCell>();
        registry.Register<BattlePanel>();
        registry.Register<BossHpBar>();
        registry.Register<CriEft>();
        registry.Register<HpCutDown>();
        registry.Register<HpUp>();
        registry.Register<TiBuPanel>();
        registry.Register<BattlePanel2>();
        registry.Register<BattleResultPanel>();
        registry.Register<BattleSimpleResultPanel>();
        registry.Register<BattleSpeedComponent>();
        BindSkillDefineScripts();
        // The hero screens show skill texts, which live here, above the heroes.
        HeroAttrHooks::hooks.skillDesc = [](const StaticSkillVo& skill, int lv, float addPercent) {
            return SkillDefine::GetSkillDesc(skill, lv, addPercent);
        };
        // Each runtime opens the queued records once its scene has loaded.
        static plat::Runtime* listened = nullptr;
        if (plat::Runtime* rt = plat::Runtime::Current(); rt && rt != listened) {
            listened = rt;
            rt->AddSceneLoadedListener(OnSceneLoaded);
        }

        // The line-ups: the hero model's view of them and the editor.
        HeroLineUps::current = &BuZhenHeroLineUps::Instance();
        registry.Register<BuZhenBubbles>();
        registry.Register<BuZhenCell>();
        registry.Register<BuZhenGuide>();
        registry.Register<BuZhenHeroBar>();
        registry.Register<BuZhenHeroCell>();
        registry.Register<BuZhenHeroPosBar>();
        registry.Register<BuZhenInfoCell>();
        registry.Register<BuZhenPanel>();
        registry.Register<BuZhenRenamePanel>();
        registry.Register<BuZhenSave>();
        registry.Register<ZhenRongTuiJianBar>();
        registry.Register<ZhenRongTuiJianPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.hooks.makeBattleModel = [](const nlohmann::json& msg) {
            auto record = std::make_shared<BattleModel>();
            record->UpdateResult(msg); // a bad record throws: the route logs it and queues nothing
            return record;
        };
        pool.AddRoute(Opcodes::RESPONSE_BATTLE_RESULT, [](DataPool&, const nlohmann::json&) { OpenQueuedBattle(); });
        // The line-up model. It registers after the heroes, so its power runs after their update.
        pool.factories.buzhenVo = [] { return MakeOwnedService<BuZhenVo>(); };
        pool.SetRoute(Opcodes::RESPONSE_BUZHEN, [](DataPool& p, const nlohmann::json& m) {
            if (!p.buzhenVo) return;
            p.buzhenVo->Update(m);
            p.buzhenVo->UpDateZhanLi();
        });
        auto power = [](DataPool& p, const nlohmann::json&) {
            if (p.buzhenVo) p.buzhenVo->UpDateZhanLi();
        };
        pool.AddRoute(Opcodes::RESPONSE_ROLE_HERO_INFO, power);
        pool.AddRoute(Opcodes::RESPONSE_TIANFU, power);
        break;
    }
    }
}
