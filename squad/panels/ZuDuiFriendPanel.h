#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// Inviting friends (1080): the friend list, each friend invited once by private chat.
class ZuDuiFriendPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiFriendPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show() override;

    plat::Ref<plat::UILabel> txtFriendNum;
    plat::Ref<EndlessScrollView> myScroller;
};
