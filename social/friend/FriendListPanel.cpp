/*
 * Draws the friends in order and can place a sparring row under one of them. ShowBattle only sets
 * a flag and asks the server for the role; the answer updates the model's roleInfo and triggers a
 * redraw, where Draw finds the matching friend. HideBattle clears the flag and redraws.
 */
#include "social/friend/FriendListPanel.h"

#include <any>

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendOrder.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/lists/EndlessScrollView.h"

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
    // Read before the list is emptied, so the scroll position can be put back at the end and a
    // redraw does not throw the player to the top.
    const plat::Vec2 offset = list.panel ? list.panel->clipOffset() : plat::Vec2{};
    FriendOrder::SortFriends();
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
        // The found role decides the place: the row appears only if roleInfo matches a listed
        // friend, so finding a stranger adds nothing.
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
    // Cleared before the redraw, because Draw reads it; the check above spares a redraw on clicks
    // when no sparring row is asked for.
    showBattle = false;
    ShowView();
}
