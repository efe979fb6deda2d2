/*
 * Reads another player's details into the one reused OtherRoleInfo, and writes the request that
 * asks for them by role name. Missing plain fields fall back to 0 or an empty string.
 */
#include "social/friend/OtherRoleInfo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "hero/model/HeroVo.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void OtherRoleInfo::Update(const nlohmann::json& obj) {
    const MsgReader r(obj);
    templateId = r.OptInt32("templateId").value_or(0);
    roleId = r.OptString("roleId").value_or("");
    roleName = r.OptString("roleName").value_or("");
    level = r.OptInt32("level").value_or(0);
    zhuanshen = r.OptInt32("zhuanshen").value_or(0);
    zhanli = r.OptInt32("zhanli").value_or(0);
    // The object is reused, so both lists are emptied first; an answer without the arrays leaves
    // them empty instead of showing the last player's.
    heros.clear();
    poses.clear();
    if (const nlohmann::json* ary = plat::GetArray(obj, "poses"))
        for (const auto& e : *ary) {
            // An entry that is no int32 is dropped and the later ones move up, so poses can be
            // shorter than the array.
            int32_t p = 0;
            if (plat::AsInt32(e, p)) poses.push_back(p);
        }
    if (const nlohmann::json* ary = plat::GetArray(obj, "heroMapList"))
        for (const auto& e : *ary) {
            // Each answer makes new heroes, so whoever still holds an earlier one keeps it
            // unchanged.
            auto hero = std::make_shared<HeroVo>();
            std::string why;
            if (hero->Update(e, &why)) heros.push_back(hero);
            else plat::Log::Error("pd 1071: a hero of \"heroMapList\" skipped: " + why);
        }
}

nlohmann::ordered_json OtherRoleInfoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["roleName"] = roleName;
    return data;
}
