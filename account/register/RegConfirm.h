#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// An older quick-registration question that screen templates still carry.
class RegConfirm : public plat::Component {
public:
    PLAT_COMPONENT(RegConfirm)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::GameObject> btnConfirm, btnCancel;
};
