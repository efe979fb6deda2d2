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
#include "campaign/guide/RegisterGuide.h"

#include <memory>
#include <optional>

#include "battle/BattleComponents.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/CoreComponents.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "expedition/tower/WuJinHooks.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "minigame/FeiJiHooks.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "hero/HeroComponents.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/PackageModel.h"
#include "shop/activity/ActivityHooks.h"
#include "equip/info/EquipInfoPanel.h"
#include "hub/bag/BuyPanel.h"
#include "shop/store/ShopPanel.h"
#include "pvp/arena/ArenaHooks.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangHooks.h"
#include "pvp/battlefield/shop/ZhanChangShopHooks.h"
#include "shop/store/ShopItemInfo.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "squad/ZuDuiHooks.h"
#include "social/chat/ChatHooks.h"
#include "account/register/VisitorLoginPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/PreviewComponents.h"
#include "startup/StartupServices.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiRegistration.h"

namespace {

// What is still wired here because the host sees both sides: the screens one feature opens
// and fills in another (until they take argument records), the opening story and two reads of
// the hero screen.
void LinkAcrossFeatures() {
    // The bag opens the equipment detail by id; the host, which sees both, fills it.
    BagHooks::hooks.fillEquipDetail = [](plat::GameObject* panel, const std::shared_ptr<EquipVo>& piece) {
        if (auto* info = panel ? panel->GetComponent<EquipInfoOnePanel>() : nullptr)
            info->Create(std::nullopt, piece, false);
    };
    DailyHooks::hooks.startBuZhen = [](plat::GameObject* panel, int sysId) {
        if (auto* editor = panel ? panel->GetComponent<BuZhenPanel>() : nullptr) editor->Create(sysId);
    };
    // The line-up editor opens from the bottom bar; the power rise lists the attributes of the
    // hero the hero screen shows.
    MainDownPanel::hooks.startBuZhen = [](plat::GameObject* panel) {
        if (auto* editor = panel ? panel->GetComponent<BuZhenPanel>() : nullptr) editor->Create(0);
    };
    BuZhenVo::hooks.shownHero = [] {
        plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
        auto* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
        return screen ? screen->nowHero : nullptr;
    };
    // The main screen's intro plays the opening story.
    MainPanel::hooks.playIntroStory = &PlayOpeningStory;
    // The goal events' reward previews fill the bag's item dialog and the equipment tip.
    ActivityHooks::hooks.fillItemInfo = [](plat::GameObject* panel, int32_t itemId, bool keepNumGroup) {
        BuyPanel* p = panel ? panel->GetComponent<BuyPanel>() : nullptr;
        if (!p) return;
        auto entry = std::make_shared<PackageVo>();
        entry->recordId = itemId;
        entry->num = 1;
        p->Create(entry);
        p->HideUse();
        if (keepNumGroup)
            if (plat::GameObject* g = p->numGroup.Get()) g->SetActive(true);
    };
    ActivityHooks::hooks.fillEquipInfo = [](plat::GameObject* panel, std::shared_ptr<EquipVo> piece) {
        if (auto* p = panel ? panel->GetComponent<EquipInfoPanel>() : nullptr) p->Create(std::move(piece), true);
    };
    // The host opens the guest binding for the squads and the chat.
    ZuDuiHooks::hooks.openVisitorBinding = [](const std::string& platUserId) {
        plat::GameObject* go = UIManager::instance ? UIManager::instance->Create(PANEL_ID::VisitorLoginPanel) : nullptr;
        if (auto* p = go ? go->GetComponent<VisitorLoginPanel>() : nullptr) p->CreateNickName(platUserId);
    };
    ChatHooks::hooks.openVisitorBinding = ZuDuiHooks::hooks.openVisitorBinding;
    // The ranked arena opens the buy dialog and the ranking of the shop layer (the same slots
    // the shop filled for the daily challenges), the box preview and the line-up editor.
    ArenaHooks::hooks.openBuyTime = DailyHooks::hooks.openBuyTime;
    ArenaHooks::hooks.changeRank = DailyHooks::hooks.changeRank;
    ArenaHooks::hooks.startBuZhen = DailyHooks::hooks.startBuZhen;
    ArenaHooks::hooks.showBoxInfo = [](plat::GameObject* panel, const std::string& drops) {
        if (auto* box = panel ? panel->GetComponent<BoxInfoPanel>() : nullptr) box->Create(drops);
    };
    // The event copy's run boxes preview their rewards; its title opens the title preview.
    KuangYeZhanChangHooks::hooks.showBoxInfo = ArenaHooks::hooks.showBoxInfo;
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
    // The aeroplane mini-game's first visit plays its story in the campaign's story dialog.
    FeiJiHooks::hooks.playStory = [](plat::GameObject* dialog, const StaticGuanKaJuQingVo& row) {
        if (auto* story = dialog ? dialog->GetComponent<JuQingDialogPanel>() : nullptr) story->CreateGuanKa(row);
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
