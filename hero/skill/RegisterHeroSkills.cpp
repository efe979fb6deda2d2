/*
 * Connects the skill screens to the rest of the program: components go into the given registry,
 * the specialisation model into the data pool, and the mastery test into the hero attribute hooks.
 * The model part only queues a callback, which sets the factory and the route when it is run on a
 * pool.
 */
#include "hero/skill/RegisterHeroSkills.h"

#include "core/DataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/equiptab/RegisterHeroEquipTab.h"
#include "hero/skill/HeroBeiDongSkillBar.h"
#include "hero/skill/HeroSkillBar.h"
#include "hero/skill/HeroSkillPanel.h"
#include "hero/skill/HeroSkillZhuanJingBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"
#include "hero/skill/MainRoleSkill.h"
#include "hero/skill/MainRoleSkillPanel.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "platform/templates/ComponentRegistry.h"

namespace {
void InstallModel() {
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.skillZhuanJingModel = [] { return MakeOwnedService<SkillZhuanJingModel>(); };
        pool.SetRoute(SkillZhuanJingModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // The route can fire on a pool that has no model, and the message is then dropped.
            if (p.skillZhuanJingModel) p.skillZhuanJingModel->Update(msg);
        });
    });
}

void FillMasteryFlag() {
    // Read at call time, so the model made by each reset answers.
    HeroAttrHooks::hooks.isZhuanJing = [](int templateId) {
        DataPool* pool = DataPool::instance;
        return pool && pool->skillZhuanJingModel && pool->skillZhuanJingModel->HasHero(templateId);
    };
}
} // namespace

void RegisterHeroSkills(plat::ComponentRegistry& registry) {
    registry.Register<HeroSkillBar>();
    registry.Register<HeroBeiDongSkillBar>();
    registry.Register<HeroSkillPanel>();
    registry.Register<HeroSkillZhuanJingBar>();
    registry.Register<HeroSkillZhuanJingTaskBar>();
    registry.Register<HeroSkillZhuanJingTaskPanel>();
    registry.Register<MainRoleSkill>();
    registry.Register<MainRoleSkillPanel>();
    RegisterHeroEquipTab(registry);
    // A static initialiser runs once per process, so calling this function again for another
    // registry does not queue a second model registration. The hook below is plainly assigned, so
    // repeating it is harmless.
    static const bool model = (InstallModel(), true);
    (void)model;
    FillMasteryFlag();
}
