#include "social/friend/FriendOrder.h"

#include <algorithm>
#include <unordered_map>

#include "social/friend/FriendModel.h"

int FriendOrder::Compare(const FriendVo* va, const FriendVo* vb) {
    if (!va || !vb) return va ? -1 : (vb ? 1 : 0);
    if (va->online != vb->online) return va->online ? -1 : 1;
    if (va->zhuanshen != vb->zhuanshen) return va->zhuanshen > vb->zhuanshen ? -1 : 1;
    return va->name < vb->name ? -1 : (vb->name < va->name ? 1 : 0);
}

int FriendOrder::SortFriend(const std::string& a, const std::string& b) {
    const FriendModel* m = FriendModel::Current();
    return m ? Compare(m->GetRoleById(a).get(), m->GetRoleById(b).get()) : 0;
}

void FriendOrder::SortFriends() {
    FriendModel* m = FriendModel::Current();
    if (!m) return;
    // One lookup per id instead of two scans of every record per comparison: a full list is 150
    // friends among as many applicants' and blocked players' records.
    std::unordered_map<std::string, const FriendVo*> byId;
    for (const auto& vo : m->roles)
        if (vo) byId.emplace(vo->roleId, vo.get()); // the first record of an id, as GetRoleById
    auto record = [&byId](const std::string& id) {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    };
    std::stable_sort(m->friends.begin(), m->friends.end(),
                     [&record](const std::string& a, const std::string& b) { return Compare(record(a), record(b)) < 0; });
}

std::vector<std::shared_ptr<FriendVo>> FriendOrder::SortedRecords() {
    std::vector<std::shared_ptr<FriendVo>> out;
    SortFriends();
    if (const FriendModel* m = FriendModel::Current())
        for (const std::string& id : m->friends)
            if (auto vo = m->GetRoleById(id)) out.push_back(vo);
    return out;
}
