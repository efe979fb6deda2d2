#include "app/ClientFeatures.h"

#include "ui/panels/UiFeature.h"
#include "account/AccountFeature.h"
#include "boot/BootFeature.h"
#include "equip/EquipFeature.h"
#include "hero/HeroFeature.h"
#include "battle/BattleFeature.h"
#include "campaign/CampaignFeature.h"
#include "hub/HubFeature.h"
#include "herocraft/HeroCraftFeature.h"
#include "shop/ShopFeature.h"
#include "social/SocialFeature.h"
#include "pvp/PvpFeature.h"
#include "squad/SquadFeature.h"
#include "expedition/ExpeditionFeature.h"
#include "minigame/MiniGameFeature.h"
#include "home/HomeFeature.h"
#include "preview/PreviewFeature.h"
#include "core/FeatureRegistry.h"

#include <memory>

#include "battle/lineup/BuZhenVo.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/CoreComponents.h"
#include "expedition/tower/WuJinHooks.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "herocraft/HeroCraftHooks.h"
#include "shop/store/ShopPanel.h"
#include "pvp/arena/ArenaHooks.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangHooks.h"
#include "pvp/battlefield/shop/ZhanChangShopHooks.h"
#include "shop/store/ShopItemInfo.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/StartupServices.h"
#include "ui/panels/UIManager.h"

namespace {

// What is still wired here because the host sees both sides: the screens one feature opens
// and fills in another (until they take argument records), the opening story and two reads of
// the hero screen.
void LinkAcrossFeatures() {
    // The power rise lists the attributes of the hero the hero screen shows.
    BuZhenVo::hooks.shownHero = [] {
        plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
        auto* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
        return screen ? screen->nowHero : nullptr;
    };
    // The ranked arena opens the buy dialog and the ranking of the shop layer (the same slots
    // the shop filled for the daily challenges).
    ArenaHooks::hooks.openBuyTime = DailyHooks::hooks.openBuyTime;
    ArenaHooks::hooks.changeRank = DailyHooks::hooks.changeRank;
    // The event copy's title opens the title preview.
    KuangYeZhanChangHooks::hooks.showTitle = [](plat::GameObject* panel, const StaticTitleVo* title) {
        if (auto* preview = panel ? panel->GetComponent<AchievementPreviewPanel>() : nullptr) preview->Create(title);
    };
    ZhanChangShopHooks::hooks.showShopItemInfo = [](plat::GameObject* panel, const StaticShopVo& row) {
        if (auto* dialog = panel ? panel->GetComponent<ShopItemInfo>() : nullptr) dialog->Create(row);
    };
    // The arena's shop button opens the shop on the arena tab.
    ArenaHooks::hooks.changeShopRadio = [](plat::GameObject* panel, int tab) {
        if (auto* shop = panel ? panel->GetComponent<ShopPanel>() : nullptr) shop->ChangeRadio(tab);
    };
    // The wax dungeon buys attempts through the shop layer's buy dialog.
    HeroCraftHooks::hooks.openBuyTime = DailyHooks::hooks.openBuyTime;
    // The tower's shop button opens the shop on the tower-coin tab.
    WuJinHooks::hooks.changeShopRadio = [](plat::GameObject* panel, int tab) {
        if (auto* shop = panel ? panel->GetComponent<ShopPanel>() : nullptr) shop->ChangeRadio(tab);
    };
}

} // namespace

const std::vector<FeatureEntry>& ClientFeatureList() {
    // In the folders' order (cmake's CLIENT_GAME_LAYERS): within a phase a feature's routes for a
    // message run after those of the features before it.
    static const std::vector<FeatureEntry> features = {
        {"ui", &RegisterUiFeature},
        {"account", &RegisterAccountFeature},
        {"boot", &RegisterBootFeature},
        {"equip", &RegisterEquipFeature},
        {"hero", &RegisterHeroFeature},
        {"battle", &RegisterBattleFeature},
        {"campaign", &RegisterCampaignFeature},
        {"hub", &RegisterHubFeature},
        {"herocraft", &RegisterHeroCraftFeature},
        {"shop", &RegisterShopFeature},
        {"social", &RegisterSocialFeature},
        {"pvp", &RegisterPvpFeature},
        {"squad", &RegisterSquadFeature},
        {"expedition", &RegisterExpeditionFeature},
        {"minigame", &RegisterMiniGameFeature},
        {"home", &RegisterHomeFeature},
        {"preview", &RegisterPreviewFeature}};
    return features;
}

void RegisterClientFeatures() {
    plat::RegisterPlatformComponents();
    RegisterCoreComponents(plat::ComponentRegistry::Global());
    RegisterStartupComponents(plat::ComponentRegistry::Global());
    RegisterStartupServices();
    RunFeatureRegistrations(ClientFeatureList());
    LinkAcrossFeatures();
}
