#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// A check box whose ticked, unticked and disabled looks are separate objects. Its callback gets
// the box's tag `value`, not the new state: the panel reads Selected().
class SelfCheckBox : public plat::Component {
public:
    PLAT_COMPONENT(SelfCheckBox)

    void Fields(plat::FieldVisitor& v) override;
    // Hooks the click and shows the unticked look, whatever `selected` holds; the panel then
    // sets Selected (and Enable) itself.
    void OnCreated() override;

    bool Selected() const { return selected; }
    // Shows the tick look for the state; no callback, and a shown `disable` stays shown.
    void SetSelected(bool on);
    bool Enable() const { return enable; }
    void SetEnable(bool on);
    void BtnClick(plat::GameObject* goObj);

    int value = 0;
    plat::Ref<plat::GameObject> select;
    plat::Ref<plat::GameObject> noSelect;
    plat::Ref<plat::GameObject> disable;
    CallBackFunctionWithInt callback;
    CallFunction disableCallback;
    bool selected = false;
    bool enable = true;

private:
    void ShowTick(bool on);
};
