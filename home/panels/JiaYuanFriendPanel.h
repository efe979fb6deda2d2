#pragma once
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The friends' homes (1099): the friend list with a visit each, a visit to a random friend or
// to any player by name, and the way to the streets.
class JiaYuanFriendPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanFriendPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    static void SendVisitPkt(const std::string& name);

    plat::Ref<plat::UIInput> inputName;
    plat::Ref<plat::GameObject> btnSearch, btnVisit, btnBlock;
    plat::Ref<EndlessScrollView> scroller;
};
