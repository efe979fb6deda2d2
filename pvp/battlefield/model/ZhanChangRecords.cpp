/*
 * Turns the run's JSON into typed records and rejects malformed lists outright. The list readers
 * all go through Array, then check every element, so one bad entry fails the whole list instead of
 * being dropped. The role classes build on them, the battle role adding line-up, heroes and buffs
 * to the base fields.
 */
#include "pvp/battlefield/model/ZhanChangRecords.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

namespace zhanchang {

namespace {
// Returns a reference into `msg`, valid only as long as it lives. A message that isn't an object
// is treated like a missing key.
const nlohmann::json& Array(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* list = msg.is_object() ? plat::GetArray(msg, key) : nullptr;
    if (!list) MsgReader::Fail(key, "a list");
    return *list;
}
} // namespace

std::vector<int32_t> IntList(const nlohmann::json& msg, const char* key) {
    std::vector<int32_t> out;
    for (const nlohmann::json& e : Array(msg, key)) {
        int32_t v = 0;
        if (!plat::AsInt32(e, v)) MsgReader::Fail(key, "a list of ints");
        out.push_back(v);
    }
    return out;
}

std::vector<bool> BoolList(const nlohmann::json& msg, const char* key) {
    std::vector<bool> out;
    for (const nlohmann::json& e : Array(msg, key)) {
        if (!e.is_boolean()) MsgReader::Fail(key, "a list of booleans");
        out.push_back(e.get<bool>());
    }
    return out;
}

template <class Hero>
std::vector<std::shared_ptr<Hero>> Heros(const nlohmann::json& msg, const char* key) {
    std::vector<std::shared_ptr<Hero>> out;
    for (const nlohmann::json& e : Array(msg, key)) {
        if (!e.is_object()) MsgReader::Fail(key, "a list of heroes");
        const MsgReader r(e);
        // New objects for every message, so a pointer kept from an earlier one still shows that
        // earlier hero.
        auto h = std::make_shared<Hero>();
        h->templateId = r.Int32("a");
        h->juexing = r.Bool("b");
        out.push_back(std::move(h));
    }
    return out;
}
template std::vector<std::shared_ptr<ZhanChangHeroVo>> Heros<ZhanChangHeroVo>(const nlohmann::json&, const char*);
template std::vector<std::shared_ptr<KuangYeZhanChangHeroVo>> Heros<KuangYeZhanChangHeroVo>(const nlohmann::json&, const char*);

} // namespace zhanchang

// Fields are assigned as they are read, so a throw midway leaves the earlier ones changed;
// ReadShared therefore calls this on a new object.
void ZhanChangRoleVo::Update(const nlohmann::json& msg) {
    if (!msg.is_object() || !msg.contains("a")) return;
    const MsgReader r(msg);
    templateId = r.Int32("a");
    roleId = r.String("b");
    roleName = r.String("c");
    serverId = r.Int32("d");
    level = r.Int32("e");
    zhuanshen = r.Int32("f");
}

template <class Hero, class Buff, class Base>
void ZhanChangBattleRoleVoT<Hero, Buff, Base>::Update(const nlohmann::json& msg) {
    Base::Update(msg);
    // The check is repeated because the base's early return ends only the base call; without it,
    // IntList would throw on an empty opponent.
    if (!msg.is_object() || !msg.contains("a")) return;
    buzhen = zhanchang::IntList(msg, "g");
    heros = zhanchang::Heros<Hero>(msg, "heros");
    buffs = zhanchang::IntList(msg, "h");
    // Ids 7, 9, 7 become two entries: 7 at level 2 and 9 at level 1.
    buffVos = zhanchang::Levels<Buff>(buffs);
}
template class ZhanChangBattleRoleVoT<ZhanChangHeroVo, ZhanChangBuffVo, ZhanChangRoleVo>;
template class ZhanChangBattleRoleVoT<KuangYeZhanChangHeroVo, KuangYeZhanChangBuffVo, KuangYeZhanChangRoleVo>;
