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
#include "core/CoreComponents.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/StartupServices.h"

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
}
