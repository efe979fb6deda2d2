#pragma once
#include "social/friend/FriendTabView.h"

// The blacklist tab.
class FriendBlackListPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendBlackListPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendBlackListCell";

    // The first opening shows what the model already holds while the server's answer is on
    // its way.
    void Start() override;

protected:
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;
};
