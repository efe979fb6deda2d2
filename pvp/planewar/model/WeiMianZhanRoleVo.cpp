/*
 * Reads a listed player and, nested inside, the best challenge made against them. Required keys
 * throw and so reject the player, while the battle text is optional and can fail on its own
 * without losing the rest. ReadReversed builds whole lists through Update, one new object per
 * entry.
 */
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanBattleVo.h"
#include "pvp/planewar/model/WeiMianZhanRead.h"

namespace {

// The best challenge travels as the text of a battle object; anything else is dropped with a
// line in the log, and the listed player stays.
std::shared_ptr<WeiMianZhanBattleVo> BestBattle(const MsgReader& r, const std::string& roleId) {
    if (!r.Has("f1")) return nullptr;
    const nlohmann::json& v = r.msg().at("f1");
    // An empty text counts as no challenge yet and is passed over without a log line.
    if (v.is_string() && v.get_ref<const std::string&>().empty()) return nullptr;
    // `why` follows how far the checks got, so the log line at the end can tell a wrong JSON type
    // from a text that does not parse to an object.
    const char* why = "not a text";
    if (v.is_string()) {
        const std::optional<nlohmann::json> battle = plat::JsonParse(v.get_ref<const std::string&>());
        why = "not a battle object";
        if (battle && battle->is_object()) {
            try {
                auto vo = std::make_shared<WeiMianZhanBattleVo>();
                vo->Update(*battle);
                return vo;
            } catch (const std::exception& e) {
                // Caught here so that a bad battle record costs only `battleVo`; let through, it
                // would abort the read of the whole list.
                plat::Log::Error("位面战 role " + roleId + ": best battle skipped: " + e.what());
                return nullptr;
            }
        }
    }
    plat::Log::Error("位面战 role " + roleId + ": best battle skipped: \"f1\" is " + why);
    return nullptr;
}

} // namespace

// Members are assigned as they are read, so a throw leaves this object half filled; ReadReversed
// avoids showing that by discarding its new object.
void WeiMianZhanRoleVo::Update(const nlohmann::json& msg) {
    using WeiMianZhanRead::IntList;
    const MsgReader r(msg);
    roleId = r.String("roleId");
    dw1 = IntList(r, "a"), dw2 = IntList(r, "b"), dw3 = IntList(r, "c");
    dwx1 = IntList(r, "g"), dwx2 = IntList(r, "h"), dwx3 = IntList(r, "i");
    // The key letters do not follow the member order: d to f are the dwj lists and g to i the dwx
    // lists. The ZuiJia set does the same with u to w and x to z.
    dwj1 = IntList(r, "d"), dwj2 = IntList(r, "e"), dwj3 = IntList(r, "f");
    zl1 = r.Int32("j"), zl2 = r.Int32("k"), zl3 = r.Int32("l");
    tempelateId = r.Int32("m");
    roleName = r.String("n");
    jifenZuiJia = r.Int32("o");
    tempelateIdZuiJia = r.Int32("p");
    roleNameZuiJia = r.String("q");
    dw1ZuiJia = IntList(r, "r"), dw2ZuiJia = IntList(r, "s"), dw3ZuiJia = IntList(r, "t");
    dwx1ZuiJia = IntList(r, "x"), dwx2ZuiJia = IntList(r, "y"), dwx3ZuiJia = IntList(r, "z");
    dwj1ZuiJia = IntList(r, "u"), dwj2ZuiJia = IntList(r, "v"), dwj3ZuiJia = IntList(r, "w");
    // When absent, the member keeps its value, which is 0 in a new object.
    if (auto v = r.OptInt32("a1")) serverId = *v;
    if (auto v = r.OptInt32("b1")) serverIdZuiJia = *v;
    // c1 stands for all three: once it is present, d1 and e1 are required and throw if missing.
    if (r.Has("c1")) {
        zl1ZuiJia = r.Int32("c1");
        zl2ZuiJia = r.Int32("d1");
        zl3ZuiJia = r.Int32("e1");
    }
    battleVo = BestBattle(r, roleId);
}

std::vector<std::shared_ptr<WeiMianZhanRoleVo>> WeiMianZhanRoleVo::ReadReversed(const MsgReader& r, const char* key) {
    const nlohmann::json& a = WeiMianZhanRead::Array(r, key);
    std::vector<std::shared_ptr<WeiMianZhanRoleVo>> out;
    out.reserve(a.size());
    for (auto it = a.rbegin(); it != a.rend(); ++it) {
        auto role = std::make_shared<WeiMianZhanRoleVo>();
        role->Update(*it);
        out.push_back(std::move(role));
    }
    return out;
}
