#pragma once
#include "core/CallBack.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// Asks for the legal name and the identity number. Neither is ever logged or stored: they live
// in the inputs, the object handed to the continuation and the request that carries them.
class ShiMingRenZhengPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShiMingRenZhengPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const CallBackFunctionWithObject& callback);
    void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::UIInput> inputName;
    plat::Ref<plat::UIInput> inputsfz;
    plat::Ref<plat::GameObject> btnOK;
    CallBackFunctionWithObject cb;
};
