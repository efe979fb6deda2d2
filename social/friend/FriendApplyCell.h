#pragma once
#include "social/friend/BaseFriendBar.h"

// An applicant's row: accept (while the list has room) or refuse.
class FriendApplyCell : public BaseFriendBar {
public:
    PLAT_COMPONENT(FriendApplyCell)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> btnAgree, btnRefuse;

protected:
    void Start() override;

private:
    void OnButton(plat::GameObject* btn);
};
