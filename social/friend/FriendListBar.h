#pragma once
#include "ui/lists/SelfScrollBar.h"

class FriendListCell;
class FriendBattleBar;

// A fixed-pitch list cell holding either a friend row or a sparring row.
class FriendListBar : public SelfScrollBar {
public:
    PLAT_COMPONENT(FriendListBar)

    void Fields(plat::FieldVisitor& v) override;
    // Takes a FriendListBar::Data: true for the friend row, false for the sparring row.
    void Create(const std::any& obj) override;

    struct Data {
        bool friendRow = true;
        std::any record;
    };

    plat::Ref<FriendListCell> friendListCell;
    plat::Ref<FriendBattleBar> friendBattleBar;
};
