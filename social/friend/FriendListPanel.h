#pragma once
#include <memory>
#include <string>
#include <vector>

#include "social/friend/FriendTabView.h"

class FriendVo;

// The friends tab: friends online first, with the sparring row under the friend asked for.
class FriendListPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendListPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendListBar";
    static constexpr const char* kBattlePath = "UI/FriendPanel/FriendBattleBar";

    // The order of every friend list: online first, more rebirths first, then the name by code
    // point. An id without a record sorts after every id with one.
    static int SortFriend(const std::string& a, const std::string& b);
    // The same order on the records themselves; none stands for an id without a record.
    static int Compare(const FriendVo* a, const FriendVo* b);
    // Sorts the model's friend list in place (stable).
    static void SortFriends();
    // The friends' records in that order (the squads' and the home's friend lists).
    static std::vector<std::shared_ptr<FriendVo>> SortedRecords();

    void ShowBattle(const EventParam& name);
    void HideBattle(const EventParam& obj);

    bool showBattle = false;

protected:
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;
};
