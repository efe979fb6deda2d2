/*
 * Gathers the static helpers the friend screens call to send a request, raise an event, or read
 * remarks, battle state and time. Those that need a global service check for it first and fall
 * back to doing nothing, false or 0.
 */
#include "social/friend/FriendUi.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/localStorage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "social/friend/FriendPacket.h"
#include "ui/widgets/ScreenKit.h"

void FriendUi::SendFriend(int operate, const std::string& roleId) {
    FriendPacket pkt;
    pkt.operate = operate;
    pkt.roleId = roleId;
    ScreenKit::Send(pkt);
}

void FriendUi::Raise(int id, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}

// The player's own id is part of the key because remarks belong to one player's view of a friend:
// player "r1" and friend "r2" give "friendBeiZhur1r2".
std::string FriendUi::BeiZhuKey(const std::string& friendId) { return "friendBeiZhu" + ScreenKit::RoleId() + friendId; }

std::string FriendUi::BeiZhu(const std::string& friendId) { return localStorage::getItem(BeiZhuKey(friendId)); }

bool FriendUi::InBattle() { return DataPool::instance && DataPool::instance->inFuBenBattle; }

double FriendUi::GameTime() {
    const plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().time : 0;
}
