#pragma once
#include "social/friend/FriendTabView.h"

// The blacklist tab.
class FriendBlackListPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendBlackListPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendBlackListCell";

protected:
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;
};
