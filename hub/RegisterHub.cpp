#include "hub/RegisterHub.h"

#include "core/DataPool.h"
#include "hub/LoginDaHuangDiEft.h"
#include "hub/MainBtnState.h"
#include "hub/MainDownAnimController.h"
#include "hub/MainDownPanel.h"
#include "hub/MainHubData.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelBtnFit.h"
#include "hub/MainSceneManager.h"
#include "hub/bag/RegisterBagParts.h"
#include "hub/RoleResPanel.h"
#include "hub/TipsPointManager.h"
#include "hub/settings/RegisterSettingsParts.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHubFeature(plat::ComponentRegistry& registry) {
    registry.Register<MainSceneManager>();
    registry.Register<MainPanel>();
    RegisterBagParts(registry);
    RegisterSettingsParts(registry);
    registry.Register<MainBtnState>();
    registry.Register<MainPanelBtnFit>();
    registry.Register<MainDownPanel>();
    registry.Register<MainDownAnimController>();
    registry.Register<RoleResPanel>();
    registry.Register<TipsPointManager>();
    registry.Register<LoginDaHuangDiEft>();
    static bool routed = false;
    if (!routed) {
        routed = true;
        DataPool::featureRegistrations.push_back([](DataPool& pool) {
            MainHubData::RegisterRoutes(pool);
            // The open-system gates read the same progress until the campaign feature owns it.
            if (!pool.hooks.guajiLevel) pool.hooks.guajiLevel = [] { return MainHubData::current->guajiLevel; };
            if (!pool.hooks.zhuanshen) pool.hooks.zhuanshen = [] { return MainHubData::current->zhuanshen; };
        });
    }
}
