/*
 * Declares the tab that gives FriendTabView its request code, the event it listens to and its row
 * drawing.
 */
#pragma once
#include "social/friend/FriendTabView.h"

// The applications tab.
class FriendApplyPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendApplyPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendApplyCell";

protected:
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;
};
