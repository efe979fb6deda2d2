#pragma once
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// The name box of a wardrobe configuration. Its OK hands `_param` to the caller's callback; the
// box never closes itself: the caller destroys it once the name is accepted.
class EquipNameEditPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipNameEditPanel)

    void Fields(plat::FieldVisitor& v) override;

    // Fills the input with `hint` and moves the box to the world position `pos`.
    void CreateEdit(plat::Vec3 pos, CallBackFunctionWithObject call, EventParam param, const std::string& hint);
    void ClickOk(plat::GameObject* go);
    std::string Text() const;

    plat::Ref<plat::GameObject> groupRename, btnOk;
    plat::Ref<plat::UIInput> inputName;
    CallBackFunctionWithObject _call;
    EventParam _param;

protected:
    void Start() override;
};
