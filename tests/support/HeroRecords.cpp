/*
 * Builds hero table rows and the server's hero and line-up messages as JSON. `HeroRecord` makes
 * one hero object, and a list of those goes into `HeroesMessage`; `LineUpMessage` is built from
 * slots alone, with no check that they match a hero.
 */
#include "support/HeroRecords.h"

#include <nlohmann/json.hpp>

#include "core/Opcodes.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace testsupport {

StaticHeroVo& AddHeroRow(StaticDataPool& tables, int32_t templateId, const std::string& name) {
    if (!tables.staticHeroPool) tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    // Appends without looking for the id, so a repeated templateId gives a second row.
    StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
    row.templeteId = templateId;
    row.heroName = name;
    return row;
}

nlohmann::json HeroRecord(int index, int templateId, const nlohmann::json& extra) {
    nlohmann::json h = {{"templateId", templateId}, {"index", index}, {"level", 10}, {"exp", 0}, {"nextExp", 100}};
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili",
                          "addtizi", "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing",
                          "cri", "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang",
                          "diankang", "guangkang", "ankang", "jibanLevel", "shifalv", "savePageIndex", "zhanli"})
        h[k] = 10;
    h["star"] = 3;
    h["pinjie"] = 1;
    // Taken from the argument before `extra` applies: overriding templateId there leaves this flag
    // as it was.
    h["isMainRole"] = templateId == 80000001;
    h["suo"] = false;
    h["equips"] = nlohmann::json::array();
    h["skills"] = nlohmann::json::array();
    h["zhuDongSkills"] = nlohmann::json::array();
    h["beiDongSkills"] = nlohmann::json::array();
    // Runs last so that it wins over the defaults: {"level": 20, "hp": null} gives level 20 and no
    // hp key at all.
    for (const auto& [k, v] : extra.items()) {
        if (v.is_null()) h.erase(k);
        else h[k] = v;
    }
    return h;
}

nlohmann::json HeroesMessage(const std::vector<nlohmann::json>& heroes, int rId) {
    // An empty vector becomes [], so `heros` is an array either way.
    return {{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", rId}, {"heros", nlohmann::json(heroes)}};
}

nlohmann::json LineUpMessage(const std::vector<int>& slots, const nlohmann::json& arys) {
    return {{"pd", Opcodes::RESPONSE_BUZHEN}, {"buzhen", slots}, {"arys", arys}};
}

} // namespace testsupport
