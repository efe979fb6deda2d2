/*
 * Reads one leaderboard row from JSON so that a bad field costs only itself, not the row. Update
 * reads plain numbers through Opt, which passes over absent or null keys and logs wrong types, and
 * the lists through Skills and ReadHeroes, which drop bad elements one by one.
 */
#include "shop/ranking/RankVo.h"

#include <nlohmann/json.hpp>

#include "hero/model/SimpleHeroVo.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Bad(const char* key) { plat::Log::Error(std::string("RankVo: \"") + key + "\" has the wrong type; kept 0"); }

template <class T>
void Opt(const nlohmann::json& o, const char* key, T& out) {
    // contains comes first because operator[] on a const json object must not be given a missing
    // key.
    if (!o.contains(key) || o[key].is_null()) return;
    bool ok = false;
    // The width of the member picks the reader, so T has to be a 32-bit or 64-bit integer. if
    // constexpr is needed because the branch for the other width would not compile.
    if constexpr (sizeof(T) == 8) ok = plat::GetInt64(o, key, out);
    else ok = plat::GetInt32(o, key, out);
    if (!ok) Bad(key);
}

void Skills(const nlohmann::json& o, const char* key, std::vector<int32_t>& out) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if (!it->is_array()) return Bad(key);
    for (const auto& v : *it) {
        int32_t id = 0;
        // Elements after a skipped one move up: [5, "x", 9] is stored as {5, 9}.
        if (plat::AsInt32(v, id)) out.push_back(id);
        else plat::Log::Error(std::string("RankVo: an element of \"") + key + "\" is not an integer; skipped");
    }
}

void ReadHeroes(const nlohmann::json& o, const char* key, RankVo::Heroes& out) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if (!it->is_array()) return Bad(key);
    for (const auto& v : *it) {
        if (!v.is_object()) {
            plat::Log::Error(std::string("RankVo: an element of \"") + key + "\" is not an object; skipped");
            continue;
        }
        auto hero = std::make_shared<SimpleHeroVo>();
        hero->Update(v);
        out.push_back(std::move(hero));
    }
}

} // namespace

void RankVo::Update(const nlohmann::json& o) {
    if (!o.is_object()) return;
    plat::GetInt32(o, "rank", rank);
    plat::GetString(o, "roleId", roleId);
    plat::GetInt32(o, "templateId", templateId);
    plat::GetString(o, "roleName", roleName);
    Opt(o, "level", level);
    Opt(o, "openLevel", openLevel);
    Opt(o, "mainRoleZhanli", mainRoleZhanli);
    Skills(o, "beiDongSkills", beiDongSkills);
    Skills(o, "zhuDongSkills", zhuDongSkills);
    Opt(o, "wujingLevel", wujingLevel);
    // ReadHeroes appends, so without these clears a second Update would add the new line-ups
    // behind the old. A key that is now absent leaves its list empty.
    heros.clear();
    tibus.clear();
    duiwu1.clear();
    duiwu2.clear();
    duiwu3.clear();
    ReadHeroes(o, "heros", heros);
    ReadHeroes(o, "tibus", tibus);
    ReadHeroes(o, "duiwu1", duiwu1);
    ReadHeroes(o, "duiwu2", duiwu2);
    ReadHeroes(o, "duiwu3", duiwu3);
    Opt(o, "jjJifen", jjJifen);
    Opt(o, "zhanli", zhanli);
    // The total decides for both numbers: a row with bossNowDamage but no bossTotalDamage leaves
    // both members unchanged.
    if (o.contains("bossTotalDamage") && !o["bossTotalDamage"].is_null()) {
        Opt(o, "bossTotalDamage", bossTotalDamage);
        Opt(o, "bossNowDamage", bossNowDamage);
    }
    Opt(o, "jifen", jifen);
    Opt(o, "totalTime", totalTime);
    Opt(o, "zhuanshen", zhuanshen);
}
