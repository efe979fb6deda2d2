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

template <class T>
void Take(const nlohmann::json& msg, const char* key, T& out) {
    auto it = msg.find(key);
    if (it == msg.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if (it->is_number_integer()) {
        out = it->get<T>();
    }
}

void RegisterStandInRoutes(DataPool& pool) {
    pool.AddRoute(1012, [](DataPool&, const nlohmann::json& msg) {
        if (!msg.is_object()) return;
        auto& jjc = RedPointReads::Get().jjc;
        if (!jjc) jjc = std::make_shared<RedPointReads::Jjc>();
        Take(msg, "todayAttackTimes", jjc->todayAttackTimes);
        Take(msg, "todayReward", jjc->todayReward);
    });
    pool.AddRoute(1054, [](DataPool&, const nlohmann::json& msg) {
        if (!msg.is_object()) return;
        auto& pay = RedPointReads::Get().pay;
        if (!pay) pay = std::make_shared<RedPointReads::Pay>();
        Take(msg, "lastQianDao", pay->lastQianDao);
        Take(msg, "lastQianDaoDay", pay->lastQianDaoDay);
        Take(msg, "rewardShouChong", pay->rewardShouChong);
        if (auto it = msg.find("pays"); it != msg.end() && it->is_array()) pay->pays = int32_t(it->size());
    });
}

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

} // namespace

void RegisterRedPoints() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    FillHeroScreenHooks();
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.hooks.redPointInit = [] { RedPointManager::Instance()->Init(); };
        pool.hooks.redPointDestroy = [] { RedPointManager::Instance()->Destroy(); };
        RegisterStandInRoutes(pool);
    });
}
