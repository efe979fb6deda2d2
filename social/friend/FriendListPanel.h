#pragma once
#include "social/friend/FriendTabView.h"

// The friends tab: friends in the friend list's order (FriendOrder), with the sparring row under
// the friend asked for.
class FriendListPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendListPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendListBar";
    static constexpr const char* kBattlePath = "UI/FriendPanel/FriendBattleBar";

    void ShowBattle(const EventParam& name);
    void HideBattle(const EventParam& obj);

    bool showBattle = false;

protected:
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;
};
