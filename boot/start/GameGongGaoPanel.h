#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Task.h"

namespace plat {
class UILabel;
}

// The free-standing announcement: a component a screen template places, showing one text file
// from its own address; it removes itself when closed or when the text cannot be had.
class GameGongGaoPanel : public plat::Component {
public:
    PLAT_COMPONENT(GameGongGaoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Task LoadGongGao();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtMsg;
    plat::Ref<plat::GameObject> btnClose, bgClose;
    // Empty in the template: the build setting "gameGongGaoUrl".
    std::string ggUrl;
};
