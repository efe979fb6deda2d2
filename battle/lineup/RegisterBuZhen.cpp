/*
 * Adds the line-up model to each DataPool through a registration callback: a factory that makes
 * the model, and message routes that update it or recompute its power.
 */
#include "battle/lineup/RegisterBuZhen.h"

#include "battle/lineup/BuZhenComponents.h"
#include "battle/lineup/BuZhenHeroLineUps.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hero/RegisterHero.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBuZhen() {
    // Later calls return at once, so the callback is pushed only once and no route is added twice.
    static bool done = false;
    if (done) return;
    done = true;
    // The hero feature's rows come first, so that the power runs after its hero update and this
    // route replaces its stand-in's.
    RegisterHero();
    HeroLineUps::current = &BuZhenHeroLineUps::Instance();
    RegisterBuZhenComponents(plat::ComponentRegistry::Global());

    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.buzhenVo = [] { return MakeOwnedService<BuZhenVo>(); };
        pool.SetRoute(Opcodes::RESPONSE_BUZHEN, [](DataPool& p, const nlohmann::json& m) {
            // A pool without a model drops the message.
            if (!p.buzhenVo) return;
            p.buzhenVo->Update(m);
            // The power is computed from the new line-ups, so it follows Update; when Update
            // throws, it is not recomputed.
            p.buzhenVo->UpDateZhanLi();
        });
        auto power = [](DataPool& p, const nlohmann::json&) {
            if (p.buzhenVo) p.buzhenVo->UpDateZhanLi();
        };
        pool.AddRoute(Opcodes::RESPONSE_ROLE_HERO_INFO, power);
        pool.AddRoute(Opcodes::RESPONSE_TIANFU, power);
    });
}
