#include "hub/RegisterHub.h"

#include <nlohmann/json.hpp>

#include "battle/lineup/RegisterBuZhen.h"
#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/LoginDaHuangDiEft.h"
#include "hub/MainBtnState.h"
#include "hub/MainDownAnimController.h"
#include "hub/MainDownPanel.h"
#include "hub/MainHubData.h"
#include "hub/LianZhiIconTip.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelBtnFit.h"
#include "hub/MainSceneManager.h"
#include "hub/bag/RegisterBagParts.h"
#include "hub/RoleResPanel.h"
#include "hub/TipsPointManager.h"
#include "hub/settings/RegisterSettingsParts.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/rewards/RewardHooks.h"

void RegisterHubFeature(plat::ComponentRegistry& registry) {
    registry.Register<MainSceneManager>();
    registry.Register<MainPanel>();
    registry.Register<LianZhiIconTip>();
    RegisterBagParts(registry);
    RegisterSettingsParts(registry);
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
    // The guide's fly-ins land on the bottom bar's tab icons (tab 1 is the first).
    GuideIconFlyPanelHooks::hooks.tabIcon = [](int tab) -> plat::GameObject* {
        MainDownPanel* bar = MainDownPanel::instance;
        if (!bar || tab < 1 || size_t(tab) > bar->anims.size() || !bar->anims[size_t(tab - 1)]) return nullptr;
        return bar->anims[size_t(tab - 1)]->gameObject();
    };
    static bool routed = false;
    if (!routed) {
        routed = true;
        DataPool::featureRegistrations.push_back([](DataPool& pool) {
            MainHubData::RegisterRoutes(pool);
            // The open-system gates read the same progress until the campaign feature owns it.
            if (!pool.hooks.guajiLevel) pool.hooks.guajiLevel = [] { return MainHubData::current->guajiLevel; };
            if (!pool.hooks.zhuanshen) pool.hooks.zhuanshen = [] { return MainHubData::current->zhuanshen; };
        });
        // The power label and the line-up checks read the main line-up once the line-up model
        // has taken its push: the line-up registers first, so these routes run after its own.
        RegisterBuZhen();
        DataPool::featureRegistrations.push_back([](DataPool& pool) {
            for (int pd : {Opcodes::RESPONSE_BUZHEN, Opcodes::RESPONSE_ROLE_HERO_INFO, Opcodes::RESPONSE_TIANFU})
                pool.AddRoute(pd, [](DataPool& p, const nlohmann::json&) { MainHubData::CopyLineUp(p); });
        });
    }
}
