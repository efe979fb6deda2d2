/*
 * Connects the red-dot predicates and the manager to the hero screen and to DataPool. The hero
 * screen calls through HeroRedPoints::hooks, where per-hero questions run a RedPointTool predicate
 * and main-role ones read a RedPointManager flag. Each DataPool that runs the registration gets
 * hooks that start and clear the manager.
 */
#include "hub/reddot/RegisterRedPoints.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroRedPoints.h"
#include "hub/reddot/RedPointEnv.h"
#include "hub/reddot/RedPointFeeds.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"

namespace {

void FillHeroScreenHooks() {
    using T = RedPointTool;
    auto& h = HeroRedPoints::hooks;
    h.zhuangBeiUp = [](const HeroVo& v) { return T::ZhuangBeiUp(v); };
    h.zhuangBeiStrength = [](const HeroVo& v) { return T::ZhuangBeiStrength(v); };
    // The main role's skills follow their own rule, so the choice is made here and the screen
    // needs only one hook.
    h.skillLevelUp = [](const HeroVo& v) { return v.isMainRole ? T::MainRoleSkill(v) : T::SkillLevelUp(v); };
    h.danYao = [](const HeroVo& v) { return T::DanYao(v); };
    h.jiBan = [](const StaticHeroVo& s, const HeroVo& v) { return T::JiBan(s, v); };
    h.shengXingShengJie = [](const HeroVo& v) {
        const auto both = T::ShengXingShengJie(v);
        return both[0] || both[1];
    };
    h.skillZhuanJing = [](const HeroVo& v) {
        // The feed runs before the predicate on every query; keep this order.
        RedPointFeeds::ZhuanJing();
        return T::SkillZhuanJing(v);
    };
    h.jueXing = [](int id) { return T::JueXing(id); };
    h.shenQi = [](int id) { return T::ShenQi(id); };
    h.zhuZhanCell = [](int id) { return T::ZhuZhanCell(id); };
    // Captures which flag to read, not its value, so each call sees the manager's current state.
    auto flag = [](bool RedPointManager::*f) { return [f] { return RedPointManager::Instance()->*f; }; };
    h.tianFu = flag(&RedPointManager::blTianFu);
    h.mainRoleSkill = flag(&RedPointManager::blMainRoleSkill);
    h.zhuanSheng = flag(&RedPointManager::blZhuanSheng);
    h.mainShenQi = flag(&RedPointManager::blMainShenQi);
    h.mainDanYao = flag(&RedPointManager::blMainDanYao);
    h.leYuan = flag(&RedPointManager::blLeYuan);
}

} // namespace

void RegisterRedPoints() {
    static bool registered = false;
    // A second call would append another registration to featureRegistrations.
    if (registered) return;
    registered = true;
    FillHeroScreenHooks();
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.hooks.redPointInit = [] { RedPointManager::Instance()->Init(); };
        pool.hooks.redPointDestroy = [] { RedPointManager::Instance()->Destroy(); };
    });
}
