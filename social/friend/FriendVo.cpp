/*
 * Fills role records from the server's JSON. RoleSimpleInfo unwraps the object under "role", lets
 * FriendVo read the common fields from it and then rebuilds the hero list.
 */
#include "social/friend/FriendVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/text/Utf.h"

namespace {
// A region of two characters or less is the server's placeholder, not a place.
constexpr size_t kShortestCity = 3;
} // namespace

void FriendVo::Update(const nlohmann::json& obj) {
    if (!obj.is_object()) MsgReader::Fail("role", "an object");
    const MsgReader r(obj);
    // Reads go into a copy because a key of the wrong type throws midway.
    FriendVo next = *this;
    // A key missing from here to lastLogoutTime resets its field to the default, while a missing
    // "city", "a" or "b" keeps the earlier value.
    next.templateId = r.OptInt32("templateId").value_or(0);
    next.roleId = r.OptString("roleId").value_or("");
    next.name = r.OptString("name").value_or("");
    next.level = r.OptInt32("level").value_or(0);
    next.zhanli = r.OptInt32("zhanli").value_or(0);
    next.online = r.OptBool("online").value_or(false);
    next.lastLogoutTime = r.OptInt64("lastLogoutTime").value_or(0);
    if (auto city = r.OptString("city"); city && plat::Utf::Utf16Length(*city) >= kShortestCity) next.city = *city;
    if (auto a = r.OptInt32("a")) next.zhuanshen = *a;
    if (auto b = r.OptString("b")) next.groupName = *b;
    // Assigns the FriendVo part only, so on a RoleSimpleInfo the heroes stay as they were.
    static_cast<FriendVo&>(*this) = next;
}

void RoleSimpleInfo::Update(const nlohmann::json& obj) {
    const nlohmann::json* role = obj.is_object() && obj.contains("role") ? &obj["role"] : nullptr;
    if (!role || !role->is_object()) MsgReader::Fail("role", "an object");
    // Must come before the clear: if it throws, the previous role and its heroes are both still
    // whole.
    FriendVo::Update(*role);
    heros.clear();
    if (auto it = role->find("heros"); it != role->end() && it->is_array())
        for (const auto& h : *it) {
            auto vo = std::make_shared<SimpleHeroVo>();
            vo->Update(h);
            heros.push_back(vo);
        }
}
