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
#include "core/CoreComponents.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/StartupServices.h"
#include "ui/panels/UIManager.h"

namespace {

// What is still wired here because the host sees both sides: the line-up's read of the hero
// screen.
void LinkAcrossFeatures() {
    // The power rise lists the attributes of the hero the hero screen shows.
    BuZhenVo::hooks.shownHero = [] {
        plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
        auto* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
        return screen ? screen->nowHero : nullptr;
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
