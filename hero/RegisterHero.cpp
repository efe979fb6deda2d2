#include "hero/RegisterHero.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroEquipSource.h"
#include "hero/model/HeroLineUpsStandIn.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/GameObject.h"

void RegisterHero() {
    // Without this guard a second call would queue the pool callback twice.
    static bool done = false;
    if (done) return;
    done = true;
    if (!EquipHeroSource::current) EquipHeroSource::current = &HeroEquipSource::Instance();
    // Fills the slot only when it is empty, so an implementation installed earlier wins.
    if (!HeroLineUps::current) HeroLineUps::current = &HeroLineUpsStandIn::Instance();
    // The forge's appraisal window follows the main role's level.
    ForgeHooks::hooks.mainRoleLevel = []() -> std::optional<int> {
        const HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
        const std::shared_ptr<HeroVo> role = heroes ? heroes->GetMainRole() : nullptr;
        return role ? std::optional<int>(role->level) : std::nullopt;
    };
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.heroModel = [] {
            // The stand-in's line-ups belong to the player data as much as the heroes do.
            if (HeroLineUps::current == &HeroLineUpsStandIn::Instance()) HeroLineUpsStandIn::Instance().Reset();
            return MakeOwnedService<HeroModel>();
        };
        pool.factories.heroTuJianGuanModel = [] { return MakeOwnedService<HeroTuJianGuanModel>(); };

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
        // A route already present for this opcode is kept.
        if (!pool.HasRoute(Opcodes::RESPONSE_BUZHEN))
            pool.SetRoute(Opcodes::RESPONSE_BUZHEN, [](DataPool& p, const nlohmann::json& m) {
                if (HeroLineUps::current != &HeroLineUpsStandIn::Instance()) return;
                HeroLineUpsStandIn::Instance().Update(m);
                if (p.heroModel) p.heroModel->updateNoShangZhen = true;
            });
    });
}
