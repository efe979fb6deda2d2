#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// A close button that destroys the object it sits on, directly (not through the panel manager).
class ClickClose : public plat::Component {
public:
    PLAT_COMPONENT(ClickClose)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::GameObject> btnClose;
};
