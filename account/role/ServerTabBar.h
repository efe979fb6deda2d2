#pragma once
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/widgets/SelectBtn.h"

// A tab of the server panel: a zone or a page of servers, with the newest-server mark.
class ServerTabBar : public SelectBtn {
public:
    PLAT_COMPONENT(ServerTabBar)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> objNew;
    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UILabel> txt, txt1;
};
