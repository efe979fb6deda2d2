#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/replay/BattleReplayHooks.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hub/HubReads.h"
#include "hub/LianZhiIconTip.h"
#include "hub/LoginDaHuangDiEft.h"
#include "hub/MainBtnState.h"
#include "hub/MainDownAnimController.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelBtnFit.h"
#include "hub/MainSceneManager.h"
#include "hub/RoleResPanel.h"
#include "hub/TipsPointManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// A value of the wrong type or too wide for the field is left out; the field keeps its value.
template <class T>
void Take(const nlohmann::json& msg, const char* key, T& out) {
    auto it = msg.find(key);
    if (it == msg.end() || !it->is_number_integer()) return;
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return;
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return;
    out = T(v);
}

} // namespace

// The main scene and screen with its bottom bar, and what the hub reads of the other features.
void RegisterHubFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The main scene's panel manager and the main screen.
        registry.Register<MainSceneManager>();
        registry.Register<MainPanel>();
        registry.Register<LianZhiIconTip>();
        registry.Register<MainBtnState>();
        registry.Register<MainPanelBtnFit>();
        registry.Register<MainDownPanel>();
        registry.Register<MainDownAnimController>();
        registry.Register<RoleResPanel>();
        registry.Register<TipsPointManager>();
        registry.Register<LoginDaHuangDiEft>();
        // Rewards other than items fly to the icon of the bottom-bar button that leads to them.
        RewardHooks::hooks.bottomBarIcon = [](int slot, const plat::GameObject* space) -> std::optional<plat::Vec3> {
            const MainDownPanel* bar = MainDownPanel::instance;
            if (!bar || slot < 0 || size_t(slot) >= bar->anims.size()) return std::nullopt;
            const MainDownAnimController* tab = bar->anims[size_t(slot)].Get();
            if (!tab) return std::nullopt;
            return tab->GetIconLocalPos(space);
        };
        // A campaign replay is heard only on the bar's campaign tab.
        BattleReplayHooks::hooks.mainDownPage = [] {
            const MainDownPanel* bar = MainDownPanel::instance;
            return bar ? bar->GetNowPage() : 0;
        };
        // The guide's fly-ins land on the bottom bar's tab icons (tab 1 is the first).
        GuideIconFlyPanelHooks::hooks.tabIcon = [](int tab) -> plat::GameObject* {
            MainDownPanel* bar = MainDownPanel::instance;
            if (!bar || tab < 1 || size_t(tab) > bar->anims.size() || !bar->anims[size_t(tab - 1)]) return nullptr;
            return bar->anims[size_t(tab - 1)]->gameObject();
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // What the hub reads of the others starts empty at every login. It keeps its copy of the
        // campaign's progress and the rebirths from pd 1008 and 1105, after whatever the pool's
        // own routes do; a value of the wrong type is skipped.
        pool.AddRoute(Opcodes::RESPONSE_LOGIN_MSG, [](DataPool&, const nlohmann::json&) { HubReads::Get() = HubReads(); });
        pool.AddRoute(Opcodes::RESPONSE_FUBEN, [](DataPool& p, const nlohmann::json& msg) {
            if (!msg.is_object()) return;
            HubReads& hub = HubReads::Get();
            // The campaign model reads the message; the hub keeps a copy of what it shows.
            if (const FubenModel* f = p.fubenModel.get()) {
                hub.guajiLevel = f->guajiLevel;
                hub.lastGuaJiTime = f->lastGuaJiTime;
                return;
            }
            Take(msg, "guajiLevel", hub.guajiLevel);
            Take(msg, "lastGuaJiTime", hub.lastGuaJiTime);
        });
        // The boss-killer title prompt is asked once per boss event, keyed by the event's start.
        pool.AddRoute(BossHuoDongModel::kBossPd, [](DataPool& p, const nlohmann::json&) {
            if (p.bossHuoDongModel) HubReads::Get().bossHuoDongStartTime = p.bossHuoDongModel->startTime;
        });
        pool.AddRoute(Opcodes::RESPONSE_ZHUANSHEN, [](DataPool&, const nlohmann::json& msg) {
            if (msg.is_object()) Take(msg, "zhuanshen", HubReads::Get().zhuanshen);
        });
        // Without the campaign (a client of the hub alone) the open-system gates read the same
        // copy of the progress.
        if (!pool.hooks.guajiLevel.Current()) pool.hooks.guajiLevel = [] { return HubReads::Get().guajiLevel; };
        if (!pool.hooks.zhuanshen.Current()) pool.hooks.zhuanshen = [] { return HubReads::Get().zhuanshen; };
        // The power label and the line-up checks read the main line-up once the line-up model
        // has taken its push: the line-up registers before the hub, so these routes run after
        // its own.
        for (int pd : {Opcodes::RESPONSE_BUZHEN, Opcodes::RESPONSE_ROLE_HERO_INFO, Opcodes::RESPONSE_TIANFU})
            pool.AddRoute(pd, [](DataPool& p, const nlohmann::json&) { HubReads::CopyLineUp(p); });
        break;
    }
    }
}
