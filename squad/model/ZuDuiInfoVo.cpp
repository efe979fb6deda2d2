/*
 * Turns a squad message into the player's squad record in two phases: all fields are first read
 * into locals, then moved into the members. Anything that throws does so in the first phase, so
 * screens never see a half-updated squad. The role lists are parsed against the leader id of the
 * same message, and the two cooldown times are converted to their stored form on the way in.
 */
#include "squad/model/ZuDuiInfoVo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "squad/model/ZuDuiCoolDown.h"

namespace {

// Checks presence alone, so a null value passes and is judged by the caller. The code relies on
// Fail not returning, since the iterator would otherwise be dereferenced at the end.
const nlohmann::json& Required(const nlohmann::json& msg, const char* key) {
    auto it = msg.find(key);
    if (it == msg.end()) MsgReader::Fail(key, "present");
    return *it;
}

// The result can be shorter than the list sent, because entries that Parse rejects are left out; a
// value that is no list fails the whole message.
std::vector<ZuDuiRoleVo> Roles(const nlohmann::json& msg, const char* key, const std::string& leaderId) {
    const nlohmann::json& list = Required(msg, key);
    if (!list.is_array()) MsgReader::Fail(key, "a list");
    std::vector<ZuDuiRoleVo> out;
    for (const nlohmann::json& e : list)
        if (auto role = ZuDuiRoleVo::Parse(e, leaderId)) out.push_back(std::move(*role));
    return out;
}

// A list of texts; null (the logs of a fresh squad) is an empty list.
std::vector<std::string> Texts(const nlohmann::json& msg, const char* key, bool nullable) {
    const nlohmann::json& list = Required(msg, key);
    std::vector<std::string> out;
    // Just the two logs are read as nullable; a null under "l" fails like any other value that is
    // not a list.
    if (nullable && list.is_null()) return out;
    if (!list.is_array()) MsgReader::Fail(key, "a list");
    for (const nlohmann::json& e : list) {
        if (e.is_string()) out.push_back(e.get<std::string>());
        else plat::Log::Error(std::string("pd 1068: a non-text element of \"") + key + "\" skipped: " + e.dump());
    }
    return out;
}

} // namespace

void ZuDuiInfoVo::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) throw MessageError("not an object");
    const MsgReader r(msg);
    const int32_t newId = r.Int32("a");
    std::string newName = r.String("b");
    std::string newDesc = r.String("c");
    const int32_t newDamage = r.Int32("d");
    // Must be read before "f" and "g", as each role's leader flag comes from comparing with this
    // id.
    std::string newLeader = r.String("e");
    std::vector<ZuDuiRoleVo> newRoles = Roles(msg, "f", newLeader);
    std::vector<ZuDuiRoleVo> newRequests = Roles(msg, "g", newLeader);
    std::vector<std::string> newIn = Texts(msg, "h", true);
    std::vector<std::string> newDamageLog = Texts(msg, "i", true);
    const int64_t lead = r.Int64("j");
    const int64_t force = r.Int64("k");
    const bool hasGuanLi = r.Has("l");
    std::vector<std::string> newGuanLi = hasGuanLi ? Texts(msg, "l", false) : std::vector<std::string>{};
    const std::optional<int32_t> newShenHe = r.OptInt32("m");

    // From here on there are only assignments and moves of values already checked; keep new reads
    // above this point.
    id = newId;
    name = std::move(newName);
    desc = std::move(newDesc);
    totalDamage = newDamage;
    leaderId = std::move(newLeader);
    roles = std::move(newRoles);
    requests = std::move(newRequests);
    inoutLog = std::move(newIn);
    damageLog = std::move(newDamageLog);
    changeLeadTime = ZuDuiCoolDown::Stored(lead);
    forceOutTime = ZuDuiCoolDown::Stored(force);
    // A message without "l" keeps the earlier guanli, whereas an empty list sent clears it. The
    // same holds for "m" and shenHeType.
    if (hasGuanLi) guanli = std::move(newGuanLi);
    if (newShenHe) shenHeType = *newShenHe;
}

const ZuDuiRoleVo* ZuDuiInfoVo::GetLeader() const {
    for (const ZuDuiRoleVo& r : roles)
        if (r.leader) return &r;
    return nullptr;
}

bool ZuDuiInfoVo::IsGuanLi(const std::string& roleId) const {
    return std::find(guanli.begin(), guanli.end(), roleId) != guanli.end();
}
