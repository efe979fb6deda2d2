#include "app/ClientFeatures.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

#include "account/RegisterAccount.h"
#include "battle/BattleComponents.h"
#include "battle/RegisterBattle.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "boot/RegisterBoot.h"
#include "campaign/RegisterCampaign.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/QuickBattleConfirmPanel.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "campaign/level/RegisterGameLevel.h"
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
#include "hero/screen/HeroPanel.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/RegisterHeroCraft.h"
#include "hero/wardrobe/RegisterWardrobe.h"
#include "hub/MainDownPanel.h"
#include "hub/MainHubData.h"
#include "hub/MainPanel.h"
#include "hub/RegisterHub.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/PackageModel.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointReads.h"
#include "hub/reddot/RegisterRedPoints.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "preview/PreviewComponents.h"
#include "startup/StartupServices.h"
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
    // The campaign idle loop; what it reads of the layers above it comes through its hooks.
    RegisterGameLevel(plat::ComponentRegistry::Global());
    GameLevelHooks::hooks.zhuanshen = [] { return MainHubData::current ? MainHubData::current->zhuanshen : 0; };
    GameLevelHooks::hooks.voucherCount = [] {
        const DataPool* pool = DataPool::instance;
        auto item = pool && pool->packageModel ? pool->packageModel->GetItemByTemplateId(QuickBattleConfirmPanel::kVoucherItem) : nullptr;
        return item ? int(item->num) : 0;
    };
    GameLevelHooks::hooks.redPoint = [](const std::string& flag) {
        const RedPointManager* r = RedPointManager::Instance();
        if (!r) return false;
        if (flag == "blYouXiang") return r->blYouXiang;
        if (flag == "blLianZhi") return r->blLianZhi;
        if (flag == "blShouChong") return r->blShouChong;
        if (flag == "blXinShouJingYan") return r->blXinShouJingYan;
        return flag == "blActive15" && r->blActive15;
    };
    // The red dots read the claimed newbie rewards the campaign keeps.
    static bool redDotReads = false;
    if (!redDotReads) {
        redDotReads = true;
        DataPool::featureRegistrations.push_back([](DataPool& pool) {
            pool.AddRoute(XingShouJingYanModel::kPd, [](DataPool& p, const nlohmann::json&) {
                if (p.xingshouJingYanModel)
                    RedPointReads::Get().xinShouHadGetRewards =
                        std::make_shared<std::vector<int32_t>>(p.xingshouJingYanModel->hadGetRewards);
            });
        });
    }
    // The campaign screen takes the main screen's battle view, above its own drawing and below
    // the screen's button column.
    MainPanel::hooks.createBattleView = [](plat::GameObject* battleGroup) {
        for (size_t i = 0; i < battleGroup->childCount(); ++i) battleGroup->GetChild(i)->SetActive(false);
        plat::GameObject* screen = PanelLoader::Instantiate("UI/GameLevelPanel/GameLevelPanel", battleGroup);
        const BasePanel* main = battleGroup->GetComponentInParent<BasePanel>();
        const plat::UIPanel* own = main ? main->gameObject()->GetComponent<plat::UIPanel>() : nullptr;
        if (!screen || !own) return;
        for (plat::UIPanel* p : screen->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(own->depth() + 1 + p->depth());
        screen->SetLayerRecursively(battleGroup->layer());
    };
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
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    RegisterWardrobe(plat::ComponentRegistry::Global());
    RegisterPreviewComponents(plat::ComponentRegistry::Global());
}
