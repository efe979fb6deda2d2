/*
 * Keeps the player's social lists as role ids, with the role records stored apart and looked up by
 * id. Update applies a message that adds to or deletes from the lists, then recounts the pages.
 * Recommendations have their own ids and records, which each message replaces as a whole, and a
 * searched role is held in roleInfo. The helpers above the class keep the id lists free of
 * duplicates and let one unreadable entry fail alone.
 */
#include "social/friend/FriendModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of one array of the message; a non-text element is logged and skipped.
std::vector<std::string> Ids(const nlohmann::json& obj, const char* key) {
    std::vector<std::string> out;
    const nlohmann::json* ary = plat::GetArray(obj, key);
    if (!ary) return out;
    for (const auto& e : *ary) {
        std::string id;
        if (plat::AsString(e, id)) out.push_back(id);
        else plat::Log::Error(std::string("FriendModel: an id of \"") + key + "\" is not a text, skipped");
    }
    return out;
}

// Checks against the growing list, so an id repeated within the same message is also added once.
// Adding b, b, c to a, b gives a, b, c in that order.
void AddNew(std::vector<std::string>& list, const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (!Holds(list, id)) list.push_back(id);
}

std::shared_ptr<FriendVo> Find(const std::vector<std::shared_ptr<FriendVo>>& list, const std::string& id) {
    for (const auto& vo : list)
        if (vo && vo->roleId == id) return vo;
    return nullptr;
}

// Each role of "roleList" into `list`, a new record for an unknown id; a role that does not
// read is logged and the others still apply.
void MergeRoles(std::vector<std::shared_ptr<FriendVo>>& list, const nlohmann::json& obj, int pd) {
    const nlohmann::json* ary = plat::GetArray(obj, "roleList");
    if (!ary) return;
    for (const auto& e : *ary) {
        try {
            std::string id;
            plat::GetString(e, "roleId", id);
            // A known role is updated in place, so whoever holds its shared pointer sees the new
            // values without a new lookup.
            if (std::shared_ptr<FriendVo> vo = Find(list, id)) {
                vo->Update(e);
                continue;
            }
            auto vo = std::make_shared<FriendVo>();
            vo->Update(e); // a role that does not read is not added
            list.push_back(vo);
        } catch (const MessageError& err) {
            plat::Log::Error("pd " + std::to_string(pd) + ": a role of \"roleList\" skipped: " + err.what());
        }
    }
}

} // namespace

FriendModel* FriendModel::Current() { return DataPool::instance ? DataPool::instance->friendModel.get() : nullptr; }

void FriendModel::Update(const nlohmann::json& obj) {
    if (obj.is_null()) return;
    const MsgReader r(obj);
    const int32_t operate = r.Int32("operate");
    // The counters are optional: one that is absent from the message keeps its last value.
    if (auto v = r.OptInt32("zengsongTime")) zengsongTime = *v;
    if (auto v = r.OptInt32("lingquTime")) lingquTime = *v;
    if (auto v = r.OptInt32("qiecuoTime")) qiecuoTime = *v;
    // Any other operation leaves the id lists alone, though the counters above and the page counts
    // below are still handled.
    if (operate == ACTION_DELETE) DeleteData(obj);
    else if (operate == ACTION_ADD) AddData(obj);
    // Recounted after the lists have changed, since the page counts derive from their sizes.
    friendPage = Pages(friends.size());
    applyPage = Pages(applyIds.size());
    blackPage = Pages(blacklist.size());
}

// Records are merged before the ids that refer to them. Ids are only added here, so a message may
// carry just the new ones.
void FriendModel::AddData(const nlohmann::json& obj) {
    MergeRoles(roles, obj, kPdInfo);
    AddNew(friends, Ids(obj, "friends"));
    AddNew(applyIds, Ids(obj, "applyIds"));
    AddNew(zengsongs, Ids(obj, "zengsongs"));
    AddNew(lingqus, Ids(obj, "lingqus"));
    AddNew(blacklist, Ids(obj, "blackList"));
}

// Takes out ids only; the role's record stays in roles, so GetRoleById can still find a former
// friend, and IsFriend is the test for friendship.
void FriendModel::DeleteData(const nlohmann::json& obj) {
    for (const auto& id : Ids(obj, "friends")) DeleteString(id, friends);
    for (const auto& id : Ids(obj, "applyIds")) DeleteString(id, applyIds);
    for (const auto& id : Ids(obj, "zengsongs")) DeleteString(id, zengsongs);
    for (const auto& id : Ids(obj, "lingqus")) DeleteString(id, lingqus);
    for (const auto& id : Ids(obj, "blackList")) DeleteString(id, blacklist);
}

void FriendModel::UpdateTuiJian(const nlohmann::json& obj) {
    // Cleared first, so a message without recommendations leaves none, unlike AddData, which
    // merges.
    tuijians.clear();
    tuijianRoles.clear();
    AddNew(tuijians, Ids(obj, "tuijians"));
    MergeRoles(tuijianRoles, obj, kPdTuiJian);
}

void FriendModel::UpdateRoleInfo(const nlohmann::json& obj) {
    // A role that does not read leaves the last one found in place.
    RoleSimpleInfo next;
    // Read into a temporary and then copied into the existing object, so pointers to roleInfo held
    // elsewhere stay valid and show the new role.
    next.Update(obj);
    *roleInfo = next;
}

std::shared_ptr<FriendVo> FriendModel::GetRoleById(const std::string& roleId) const { return Find(roles, roleId); }

std::shared_ptr<FriendVo> FriendModel::GetTuiJianRoleById(const std::string& roleId) const {
    return Find(tuijianRoles, roleId);
}

// Needs a free turn and at least one friend not yet in zengsongs. With friends a and b, having a
// there still gives true; having both, or having no friends, gives false.
bool FriendModel::CanZengSong() const {
    if (zengsongTime >= maxZengSong) return false;
    return std::any_of(friends.begin(), friends.end(), [this](const std::string& id) { return !Holds(zengsongs, id); });
}

bool FriendModel::CanLingQu() const { return !lingqus.empty() && lingquTime < maxLingQu; }

bool FriendModel::IsFriend(const std::string& roleId) const { return Holds(friends, roleId); }

// Removes the first match, which is enough because AddNew lets no id in twice. An id that is not
// in the list changes nothing.
void FriendModel::DeleteString(const std::string& roleId, std::vector<std::string>& ary) {
    if (auto it = std::find(ary.begin(), ary.end(), roleId); it != ary.end()) ary.erase(it);
}
