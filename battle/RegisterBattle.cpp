#include "battle/RegisterBattle.h"

#include <algorithm>
#include <memory>

#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2.h"
#include "battle/skilltext/SkillDefine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "hero/attr/HeroAttrHooks.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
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

void RegisterBattleFeature() {
    // The hero screens show skill texts, which live here, above the heroes.
    HeroAttrHooks::hooks.skillDesc = [](const StaticSkillVo& skill, int lv, float addPercent) {
        return SkillDefine::GetSkillDesc(skill, lv, addPercent);
    };
    static const DataPool::Registration registration = [](DataPool& pool) {
        pool.hooks.makeBattleModel = [](const nlohmann::json& msg) {
            auto record = std::make_shared<BattleModel>();
            record->UpdateResult(msg); // a bad record throws: the route logs it and queues nothing
            return record;
        };
        pool.AddRoute(Opcodes::RESPONSE_BATTLE_RESULT, [](DataPool&, const nlohmann::json&) { OpenQueuedBattle(); });
    };
    static bool registered = false;
    if (!registered) {
        registered = true;
        DataPool::featureRegistrations.push_back(registration);
    }
    // A player-data root made before the registration takes it too.
    if (DataPool* pool = DataPool::instance; pool && !pool->hooks.makeBattleModel) registration(*pool);
    static plat::Runtime* listened = nullptr;
    if (plat::Runtime* rt = plat::Runtime::Current(); rt && rt != listened) {
        listened = rt;
        rt->AddSceneLoadedListener(OnSceneLoaded);
    }
}
