/*
 * Wires the hero feature into the rest of the program, one registration phase at a time. The
 * Components phase registers component types in the global registry and fills hook slots through
 * which equipment, forge, reward and attribute code reach the heroes. The DataPool phase stores
 * model factories and message routes in the player-data pool. Hooks that need player data look up
 * DataPool::instance when called, and routes get the pool as an argument, so neither holds on to a
 * model that a later reset replaces. The helpers at the top serve two of those hooks: reward
 * details and the icon flight.
 */
#include "hero/HeroFeature.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "equip/cells/EquipCell.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/model/EquipHeroSource.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroShuXingBtn.h"
#include "hero/attr/HeroShuXingDescPanel.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/attr/HeroShuXingMeshViewer.h"
#include "hero/attr/HeroTables.h"
#include "hero/equiptab/HeroEquipBar.h"
#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipInfoBar.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipSelectBar.h"
#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/equiptab/HeroPanelEquipPosBar.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/info/HeroDetailsPanel.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/info/HeroInfoSkillBar.h"
#include "hero/info/HeroLiHuiPanel.h"
#include "hero/info/HeroTypeInfoPanel.h"
#include "hero/model/HeroEquipSource.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/screen/HeroPanelTiShengComponent.h"
#include "hero/screen/HeroViewBar.h"
#include "hero/skill/HeroBeiDongSkillBar.h"
#include "hero/skill/HeroSkillBar.h"
#include "hero/skill/HeroSkillPanel.h"
#include "hero/skill/HeroSkillZhuanJingBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"
#include "hero/skill/MainRoleSkill.h"
#include "hero/skill/MainRoleSkillPanel.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "hero/view/HeroActiveView.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "hero/view/McActiveView.h"
#include "hero/view/McAnimation.h"
#include "hero/view/NowHeroInfo.h"
#include "hero/view/SimpleHeroInfo.h"
#include "hero/view/SpineHeroView.h"
#include "hero/wardrobe/EquipConfigBar.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "hero/wardrobe/EquipConfigEquipBar.h"
#include "hero/wardrobe/EquipConfigEquipCell.h"
#include "hero/wardrobe/EquipConfigInfoPanel.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "hero/wardrobe/EquipConfigPosBar.h"
#include "hero/wardrobe/EquipConfigTip.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/EquipInfoOneArgs.h"
#include "ui/panels/args/EquipInfoTwoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// A hero reward icon opens panel 2009 and hands it the reward text ("8|templateId|count"); the
// other detail panels stay with whoever filled the slot before.
void FillHeroRewardDetail() {
    // The filler found in the slot is copied into the new lambda, so calls for other panels still
    // reach it. This makes order matter: a filler installed earlier is kept as the fallback, while
    // one assigned later without chaining replaces this one.
    auto previous = RewardHooks::hooks.fillDetail.Current();
    RewardHooks::hooks.fillDetail = [previous](plat::GameObject* panel, int panelId, const std::string& drop) {
        if (panelId != ToInt(PANEL_ID::HeroInfoPanel)) {
            if (previous) previous(panel, panelId, drop);
            return;
        }
        auto* info = panel ? panel->GetComponent<HeroInfoPanel>() : nullptr;
        // Cuts out the text between the first and second bar. For "8|1203|1", a is 1 and b is 6,
        // so substr(2, 4) gives "1203". With no second bar, b is npos and the rest of the text is
        // taken; with no bar at all, the id stays 0.
        const size_t a = drop.find('|');
        const size_t b = a == std::string::npos ? a : drop.find('|', a + 1);
        int templateId = 0;
        try {
            // std::stoi throws on text without leading digits and on numbers beyond int. Both end
            // as id 0, so a malformed reward goes through the same row lookup as an unknown hero
            // instead of throwing into the caller.
            if (a != std::string::npos) templateId = std::stoi(drop.substr(a + 1, b == std::string::npos ? b : b - a - 1));
        } catch (...) {
            templateId = 0;
        }
        const StaticHeroVo* row = HeroTables::Hero(templateId);
        // The panel is filled only when both its component and the table row exist; otherwise the
        // reward text is logged and the panel is left as it was.
        if (!info || !row) {
            plat::Log::Error("HeroInfoPanel: no hero row for reward " + drop);
            return;
        }
        info->Create(row);
    };
}

// Shared by the tween and the timer that destroys the flying copy, so the copy goes when its
// flight ends. Change the duration here and both follow.
constexpr float kFlySeconds = 0.5f;

// Timer callback that removes the flying icon. The pointer form of any_cast gives null rather than
// throwing when the parameter holds another type, and each later step passes a null on, so the
// call then does nothing.
void EndFly(const EventParam& p) {
    const auto* ref = std::any_cast<plat::ObjRef>(&p);
    auto* go = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
    if (go && go->runtime()) go->runtime()->Destroy(go);
}

// A copy of the cell's icon flies from the cell to the editor's hero on the editor's top layer.
void FlyToHero(EquipCell& cell) {
    // Each lookup depends on the one before it, and a null anywhere falls through to the check
    // below. A cell used while the wardrobe editor is not available therefore produces no flight
    // and no error.
    UIManager* ui = UIManager::instance;
    plat::GameObject* panel = ui ? ui->GetPanelById(PANEL_ID::EquipConfigInfoPanel) : nullptr;
    auto* editor = panel ? panel->GetComponent<EquipConfigInfoPanel>() : nullptr;
    plat::GameObject* top = editor ? editor->topPanel.Get() : nullptr;
    plat::GameObject* hero = editor ? editor->groupHero.Get() : nullptr;
    plat::UITexture* icon = cell.skillIcon.Get();
    if (!top || !hero || !icon || !top->runtime()) return;
    // The copy is created under the editor's top layer, not under the cell, and takes over the
    // icon's texture and size. The cell's own icon is only read, so it stays in place during the
    // flight.
    plat::GameObject* fly = top->runtime()->Create("flyIcon", top);
    auto* t = fly->AddComponent<plat::UITexture>();
    t->SetTexture(icon->texture());
    t->SetDimensions(icon->width(), icon->height());
    t->SetDepth(100);
    // The start position has to be set before the tween begins, since Begin is given only the
    // duration and the end point. World positions are used because the icon and the hero hang
    // under different parents.
    fly->SetWorldPosition(icon->gameObject()->WorldPosition());
    plat::TweenPosition::Begin(fly, kFlySeconds, hero->WorldPosition(), true);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(&EndFly), kFlySeconds, EventParam(plat::ObjRef(fly)), fly);
}

} // namespace

// Runs once for each phase, and each case does only its own share. The switch has no default, so a
// phase without a case here passes without effect.
void RegisterHeroFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The equipment code's view of the heroes.
        if (!EquipHeroSource::current) EquipHeroSource::current = &HeroEquipSource::Instance();
        // The forge's appraisal window follows the main role's level.
        ForgeHooks::hooks.mainRoleLevel = []() -> std::optional<int> {
            // An empty optional means the level is unknown: no player data, no hero model or no
            // main role in it. That keeps a missing role distinct from a role whose level is a
            // real number.
            const HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
            const std::shared_ptr<HeroVo> role = heroes ? heroes->GetMainRole() : nullptr;
            return role ? std::optional<int>(role->level) : std::nullopt;
        };

        // The hero views.
        registry.Register<HeroActiveView>();
        registry.Register<McAnimation>();
        registry.Register<McActiveView>();
        registry.Register<SpineHeroView>();
        registry.Register<HeroViewBar>();
        registry.Register<HeroPanel>();
        registry.Register<HeroIcon>();
        registry.Register<NowHeroInfo>();
        registry.Register<SimpleHeroInfo>();
        registry.Register<HeroStarComponent>();

        // The hero screen's attribute and growth tabs, the attribute sheet, chart and info panels,
        // and the hero info panels.
        registry.Register<HeroPanelShuXingComponent>();
        registry.Register<HeroPanelTiShengComponent>();
        registry.Register<HeroShuXing>();
        registry.Register<HeroShuXingBtn>();
        registry.Register<HeroShuXingMeshViewer>();
        registry.Register<HeroShuXingInfoPanel>();
        registry.Register<HeroShuXingDescPanel>();
        registry.Register<HeroInfoPanel>();
        registry.Register<HeroInfoSkillBar>();
        registry.Register<HeroDetailsPanel>();
        registry.Register<HeroTypeInfoPanel>();
        registry.Register<HeroLiHuiPanel>();
        // Wraps the reward filler present at this moment, so any filler that should remain the
        // fallback must be in the slot before this phase runs.
        FillHeroRewardDetail();

        // The skill screens, specialisation and the main role's skills.
        registry.Register<HeroSkillBar>();
        registry.Register<HeroBeiDongSkillBar>();
        registry.Register<HeroSkillPanel>();
        registry.Register<HeroSkillZhuanJingBar>();
        registry.Register<HeroSkillZhuanJingTaskBar>();
        registry.Register<HeroSkillZhuanJingTaskPanel>();
        registry.Register<MainRoleSkill>();
        registry.Register<MainRoleSkillPanel>();
        // Read at call time, so the model made by each reset answers.
        HeroAttrHooks::hooks.isZhuanJing = [](int templateId) {
            // Without player data or without the model the answer is false, the same answer
            // HeroAttrHooks::IsZhuanJing gives for an empty slot.
            DataPool* pool = DataPool::instance;
            return pool && pool->skillZhuanJingModel && pool->skillZhuanJingModel->HasHero(templateId);
        };

        // The hero screen's equipment tab, its bag rows and the slot choice and overview panels.
        registry.Register<HeroPanelEquipComponent>();
        registry.Register<HeroPanelEquipPosBar>();
        registry.Register<HeroEquipCell>();
        registry.Register<HeroEquipBar>();
        registry.Register<HeroEquipSelectBar>();
        registry.Register<HeroEquipSelectPanel>();
        registry.Register<HeroEquipInfoBar>();
        registry.Register<HeroEquipInfoPanel>();
        // The hero screen's equipment tab, and the equipment panels the tab opens by id.
        HeroPanel::equipTab.create = [](plat::GameObject* component, const std::shared_ptr<HeroVo>& hero, int depth) {
            // The tab is searched for below the component on every call rather than remembered, so
            // no pointer can outlive its panel. A null component or a missing tab makes the call a
            // no-op.
            if (auto* tab = component ? component->GetComponentInChildren<HeroPanelEquipComponent>(true) : nullptr)
                tab->Create(hero, depth);
        };
        // The hero may be null here, and index 0 is then passed on. The trailing bool belongs to
        // the hook's signature and has no influence on what is opened.
        HeroEquipHooks::hooks.openInfoOne = [](HeroVo* hero, std::shared_ptr<EquipVo> piece, bool) {
            ScreenKit::Open(EquipInfoOneArgs{piece, hero ? hero->index : 0});
        };
        // Takes the hero by reference, so unlike openInfoOne it needs no null case. The worn piece
        // goes before the chosen one; both have the same type, so the compiler would not notice a
        // swap.
        HeroEquipHooks::hooks.openInfoTwo = [](HeroVo& hero, std::shared_ptr<EquipVo> worn, std::shared_ptr<EquipVo> chosen) {
            ScreenKit::Open(EquipInfoTwoArgs{hero.index, worn, chosen});
        };

        // The wardrobe screens, and the flight of bag icons into the editor's hero that the
        // equipment cells leave to the editor.
        registry.Register<EquipConfigBodyCell>();
        registry.Register<EquipConfigBar>();
        registry.Register<EquipConfigPanel>();
        registry.Register<EquipNameEditPanel>();
        registry.Register<EquipConfigTip>();
        registry.Register<EquipConfigInfoPanel>();
        registry.Register<EquipConfigEquipBar>();
        registry.Register<EquipConfigEquipCell>();
        registry.Register<EquipConfigPosBar>();
        // Plain assignment: whatever hook was set before is replaced, not chained as the reward
        // filler is.
        EquipCell::flyHook = FlyToHero;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The factories are only stored here; a model comes into being when the pool calls its
        // factory. The routes below therefore check their model for null before using it.
        pool.factories.heroModel = [] { return MakeOwnedService<HeroModel>(); };
        pool.factories.heroTuJianGuanModel = [] { return MakeOwnedService<HeroTuJianGuanModel>(); };
        pool.factories.skillZhuanJingModel = [] { return MakeOwnedService<SkillZhuanJingModel>(); };

        // The heroes are updated before the line-ups recompute, so UpDateZhanLi works from the
        // values that just arrived. Swapping the two would leave the line-ups one message behind.
        pool.SetRoute(Opcodes::RESPONSE_ROLE_HERO_INFO, [](DataPool& p, const nlohmann::json& m) {
            if (p.heroModel) p.heroModel->UpdateHero(m);
            if (HeroLineUps::current) HeroLineUps::current->UpDateZhanLi();
        });
        pool.SetRoute(Opcodes::RESPONSE_HERO_REMOVE, [](DataPool& p, const nlohmann::json& m) {
            if (p.heroModel) p.heroModel->LianHuaHero(m);
        });
        pool.SetRoute(Opcodes::RESPONSE_HERO_TUJIAN, [](DataPool& p, const nlohmann::json& m) {
            if (p.heroTuJianGuanModel) p.heroTuJianGuanModel->Update(m);
        });
        // The opcode is the model's own constant rather than an Opcodes entry, so changing it
        // there moves this route too.
        pool.SetRoute(SkillZhuanJingModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.skillZhuanJingModel) p.skillZhuanJingModel->Update(msg);
        });
        break;
    }
    }
}
