#pragma once
#include "social/friend/BaseFriendBar.h"

// A blocked role's row: take it off the blacklist.
class FriendBlackListCell : public BaseFriendBar {
public:
    PLAT_COMPONENT(FriendBlackListCell)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> btnDelete;

protected:
    void Start() override;

private:
    void OnButton(plat::GameObject* btn);
};
