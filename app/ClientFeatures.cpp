#include "app/ClientFeatures.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "account/RegisterAccount.h"
#include "battle/BattleComponents.h"
#include "battle/RegisterBattle.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "boot/RegisterBoot.h"
#include "campaign/RegisterCampaign.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/guide/RegisterGuide.h"
#include "campaign/level/RegisterLevelUp.h"
#include "core/CoreComponents.h"
#include "core/DataPool.h"
#include "equip/RegisterEquip.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "hero/HeroComponents.h"
#include "hero/RegisterHero.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/screen/HeroPanel.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/RegisterHeroCraft.h"
#include "hero/wardrobe/RegisterWardrobe.h"
#include "hub/MainDownAnimController.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/RegisterHub.h"
#include "hub/bag/BagHooks.h"
#include "hub/reddot/RegisterRedPoints.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/PreviewComponents.h"
#include "startup/StartupServices.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiRegistration.h"

void RegisterClientFeatures() {
    plat::RegisterPlatformComponents();
    RegisterCoreComponents(plat::ComponentRegistry::Global());
    RegisterStartupComponents(plat::ComponentRegistry::Global());
    RegisterStartupServices();
    RegisterUiComponents();
    RegisterUiFeature();
    RegisterAccountFeature(plat::ComponentRegistry::Global());
    RegisterBootFeature(plat::ComponentRegistry::Global());
    RegisterEquipFeature();
    RegisterEquipComponents(plat::ComponentRegistry::Global());
    // The heroes tab opens the hero screen by id on the own character, paging through the
    // campaign line-up.
    MainDownPanel::hooks.showMainRole = [](plat::GameObject* panel) {
        auto* screen = panel ? panel->GetComponent<HeroPanel>() : nullptr;
        HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
        std::shared_ptr<HeroVo> role = heroes ? heroes->GetMainRole() : nullptr;
        if (!screen || !role) return;
        screen->Create(role, 1, false, HeroLineUps::current ? HeroLineUps::current->nowFuBenIndex() : 0);
    };
    // The bag opens the equipment detail by id; the host, which sees both, fills it.
    BagHooks::hooks.fillEquipDetail = [](plat::GameObject* panel, const std::shared_ptr<EquipVo>& piece) {
        if (auto* info = panel ? panel->GetComponent<EquipInfoOnePanel>() : nullptr)
            info->Create(std::nullopt, piece, false);
    };
    RegisterHubFeature(plat::ComponentRegistry::Global());
    RegisterRedPoints();
    RegisterHero();
    RegisterHeroCraftFeature(plat::ComponentRegistry::Global());
    // The growth tab's button opens the growth screen on the shown hero.
    HeroAttrHooks::hooks.createJinJie = [](plat::GameObject* panel, HeroVo* hero, int sysId) {
        if (auto* screen = panel ? panel->GetComponent<HeroJinJiePanel>() : nullptr) screen->Create(hero, sysId);
    };
    // The growth pickers leave out heroes placed in a collection hall.
    HeroCraftHooks::hooks.inHall = [](int32_t heroIndex) {
        HeroTuJianGuanModel* halls = DataPool::instance ? DataPool::instance->heroTuJianGuanModel.get() : nullptr;
        return halls && halls->HadHero(heroIndex);
    };
    RegisterBattleComponents(plat::ComponentRegistry::Global());
    RegisterBattleFeature();
    RegisterCampaignFeature(plat::ComponentRegistry::Global());
    // The line-ups and their editor, the power-rise panel; the editor opens from the bottom bar
    // and the power rise lists the attributes of the hero the hero screen shows.
    RegisterLevelUp();
    MainDownPanel::hooks.startBuZhen = [](plat::GameObject* panel) {
        if (auto* editor = panel ? panel->GetComponent<BuZhenPanel>() : nullptr) editor->Create(0);
    };
    BuZhenPanel::hooks.openHeroPanel = [](plat::GameObject* panel, std::shared_ptr<HeroVo> hero, int slot, int buzhenIndex) {
        if (auto* screen = panel ? panel->GetComponent<HeroPanel>() : nullptr) screen->Create(hero, slot, true, buzhenIndex);
    };
    BuZhenVo::hooks.shownHero = [] {
        plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
        auto* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
        return screen ? screen->nowHero : nullptr;
    };
    // The tutorial, tips, unlock notes and stories; the main screen's intro plays the opening
    // story, fly-ins land on the bottom bar's tab icons, the hero screen's tips sit in its tree.
    RegisterGuide();
    MainPanel::hooks.playIntroStory = &PlayOpeningStory;
    GuideIconFlyPanel::tabIcon = [](int tab) -> plat::GameObject* {
        MainDownPanel* bar = MainDownPanel::instance;
        if (!bar || tab < 1 || size_t(tab) > bar->anims.size() || !bar->anims[size_t(tab - 1)]) return nullptr;
        return bar->anims[size_t(tab - 1)]->gameObject();
    };
    HeroGuideTips::hooks.checkActive = [](plat::GameObject* screen, int id) {
        GuideTipPanel* tip = GuideTipPanel::Find(screen, id);
        return tip && tip->CheckActive();
    };
    HeroGuideTips::hooks.clickTip = [](plat::GameObject* screen, int id) { GuideTipPanel::ClickAt(screen, id); };
    HeroGuideTips::hooks.hide = [](plat::GameObject* screen, int id) { GuideTipPanel::HideAt(screen, id); };
    HeroGuideTips::hooks.opened = [](int id) {
        const OpenSystemModel* m = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
        return m && std::find(m->openBtns.begin(), m->openBtns.end(), id) != m->openBtns.end();
    };
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    RegisterWardrobe(plat::ComponentRegistry::Global());
    RegisterPreviewComponents(plat::ComponentRegistry::Global());
}
