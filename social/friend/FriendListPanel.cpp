#include "social/friend/FriendListPanel.h"

#include <algorithm>
#include <any>
#include <unordered_map>

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/lists/EndlessScrollView.h"

int FriendListPanel::Compare(const FriendVo* va, const FriendVo* vb) {
    if (!va || !vb) return va ? -1 : (vb ? 1 : 0);
    if (va->online != vb->online) return va->online ? -1 : 1;
    if (va->zhuanshen != vb->zhuanshen) return va->zhuanshen > vb->zhuanshen ? -1 : 1;
    return va->name < vb->name ? -1 : (vb->name < va->name ? 1 : 0);
}

int FriendListPanel::SortFriend(const std::string& a, const std::string& b) {
    const FriendModel* m = FriendModel::Current();
    return m ? Compare(m->GetRoleById(a).get(), m->GetRoleById(b).get()) : 0;
}

void FriendListPanel::SortFriends() {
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

std::vector<std::shared_ptr<FriendVo>> FriendListPanel::SortedRecords() {
    std::vector<std::shared_ptr<FriendVo>> out;
    SortFriends();
    if (const FriendModel* m = FriendModel::Current())
        for (const std::string& id : m->friends)
            if (auto vo = m->GetRoleById(id)) out.push_back(vo);
    return out;
}

int FriendListPanel::Request() const { return FriendPacket::GET_ALL_DATA; }

void FriendListPanel::Listen(BusListeners& on) {
    on.Add(FriendModel::kPdInfo, RefCallback<FriendTabView>(this, &FriendTabView::ShowView));
    on.Add(FriendModel::kPdFind, RefCallback<FriendTabView>(this, &FriendTabView::ShowView));
    on.Add(GameEventTypeDefine::FRIEND_Show_Up, RefCallback(this, &FriendListPanel::ShowBattle));
    on.Add(GameEventTypeDefine::SCROLL_BAR_CLICK, RefCallback(this, &FriendListPanel::HideBattle));
}

void FriendListPanel::Draw(EndlessScrollView& list) {
    FriendModel* m = FriendModel::Current();
    if (!m) return;
    const plat::Vec2 offset = list.panel ? list.panel->clipOffset() : plat::Vec2{};
    SortFriends();
    list.Remove();
    size_t rows = 0;
    for (const std::string& id : m->friends) {
        std::shared_ptr<FriendVo> vo = m->GetRoleById(id);
        if (!vo) {
            plat::Log::Error("FriendListPanel: friend " + id + " has no record, no row");
            continue;
        }
        list.AddChild(kBarPath, vo);
        ++rows;
        if (showBattle && vo->roleId == m->roleInfo->roleId) list.AddChild(kBattlePath, m->roleInfo);
    }
    if (rows > 0) list.MoveToOffset(offset);
}

void FriendListPanel::ShowBattle(const EventParam& name) {
    const auto* text = std::any_cast<std::string>(&name);
    if (!init || !text) return;
    showBattle = true;
    FriendUi::SendFriend(FriendPacket::FIND_FRINED, *text);
}

void FriendListPanel::HideBattle(const EventParam&) {
    if (!init || !showBattle) return;
    showBattle = false;
    ShowView();
}
