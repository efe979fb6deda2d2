/*
 * Binds a tap on btnClose to the destruction of this component's own object; with no button set,
 * nothing is bound.
 */
#include "ui/panels/ClickClose.h"

#include "platform/runtime/Runtime.h"
#include "ui/widgets/BindTap.h"

void ClickClose::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnClose", btnClose);
}

void ClickClose::Start() {
    if (!btnClose) return;
    BindTap(this, btnClose.Get(), "BtnClick", &ClickClose::BtnClick);
}

void ClickClose::BtnClick(plat::GameObject* /*goObj*/) { gameObject()->runtime()->Destroy(gameObject()); }
