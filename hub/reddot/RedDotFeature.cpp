#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/lineup/BuZhenReads.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroRedPoints.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointFeeds.h"
#include "hub/reddot/RedPointFlag.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticHeroPool.h"

namespace {

void FillHeroScreenHooks() {
    using T = RedPointTool;
    auto& h = HeroRedPoints::hooks;
    h.zhuangBeiUp = [](const HeroVo& v) { return T::ZhuangBeiUp(v); };
    h.zhuangBeiStrength = [](const HeroVo& v) { return T::ZhuangBeiStrength(v); };
    h.skillLevelUp = [](const HeroVo& v) { return v.isMainRole ? T::MainRoleSkill(v) : T::SkillLevelUp(v); };
    h.danYao = [](const HeroVo& v) { return T::DanYao(v); };
    h.jiBan = [](const StaticHeroVo& s, const HeroVo& v) { return T::JiBan(s, v); };
    h.shengXingShengJie = [](const HeroVo& v) {
        const auto both = T::ShengXingShengJie(v);
        return both[0] || both[1];
    };
    h.skillZhuanJing = [](const HeroVo& v) {
        RedPointFeeds::ZhuanJing();
        return T::SkillZhuanJing(v);
    };
    h.jueXing = [](int id) { return T::JueXing(id); };
    h.shenQi = [](int id) { return T::ShenQi(id); };
    h.zhuZhanCell = [](int id) { return T::ZhuZhanCell(id); };
    auto flag = [](bool RedPointManager::*f) { return [f] { return RedPointManager::Instance()->*f; }; };
    h.tianFu = flag(&RedPointManager::blTianFu);
    h.mainRoleSkill = flag(&RedPointManager::blMainRoleSkill);
    h.zhuanSheng = flag(&RedPointManager::blZhuanSheng);
    h.mainShenQi = flag(&RedPointManager::blMainShenQi);
    h.mainDanYao = flag(&RedPointManager::blMainDanYao);
    h.leYuan = flag(&RedPointManager::blLeYuan);
}

// The line-up editor's slot cards sum up the same predicates; the assist slots are the squad
// feature's (squad/assist).
void FillLineUpHooks() {
    using T = RedPointTool;
    BuZhenReads& r = BuZhenReads::hooks;
    r.skillLevelUp = [](const HeroVo& h) { return T::SkillLevelUp(h); };
    r.danYao = [](const HeroVo& h) { return T::DanYao(h); };
    r.zhuangBeiUp = [](const HeroVo& h) { return T::ZhuangBeiUp(h); };
    r.zhuangBeiStrength = [](const HeroVo& h) { return T::ZhuangBeiStrength(h); };
    r.shengXingShengJie = [](const HeroVo& h) { return T::ShengXingShengJie(h); };
    r.jiBan = [](const StaticHeroVo& row, const HeroVo& h) { return T::JiBan(row, h); };
    r.shenQi = [](int32_t id) { return T::ShenQi(id); };
    r.zhuZhanCell = [](int32_t id) { return T::ZhuZhanCell(id); };
    r.mainRoleSkill = [] { return RedPointManager::Instance()->blMainRoleSkill; };
    r.mainDanYao = [] { return RedPointManager::Instance()->blMainDanYao; };
    r.mainZhuangBeiUp = [] { return RedPointManager::Instance()->blMainZhuangBeiUp; };
    r.mainZhuangBeiStrength = [] { return RedPointManager::Instance()->blMainZhuangBeiStrength; };
}

} // namespace

// The red dots, and the predicates and flags the screens below ask of them.
void RegisterRedDotFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        // The red dots: the hero screen and the line-up editor ask their predicates, the
        // campaign's screens their flags.
        FillHeroScreenHooks();
        FillLineUpHooks();
        GameLevelHooks::hooks.redPoint = &RedPointFlag;
        DailyHooks::hooks.redPoint = &RedPointFlag;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The red dots start at the end of the start-up data and are cleared on a reset.
        pool.hooks.redPointInit = [] { RedPointManager::Instance()->Init(); };
        pool.hooks.redPointDestroy = [] { RedPointManager::Instance()->Destroy(); };
        // The dots read the claimed newbie rewards the campaign keeps (its route runs first).
        pool.AddRoute(XingShouJingYanModel::kPd, [](DataPool& p, const nlohmann::json&) {
            if (p.xingshouJingYanModel)
                HubReads::Get().xinShouHadGetRewards = std::make_shared<std::vector<int32_t>>(p.xingshouJingYanModel->hadGetRewards);
        });
        break;
    }
    }
}
