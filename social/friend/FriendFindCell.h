#pragma once
#include "social/friend/BaseFriendBar.h"

// A recommended or found role's row: ask to be friends.
class FriendFindCell : public BaseFriendBar {
public:
    PLAT_COMPONENT(FriendFindCell)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> btnSend;

protected:
    void Start() override;

private:
    void OnButton(plat::GameObject* btn);
};
