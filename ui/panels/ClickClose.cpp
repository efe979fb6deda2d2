#include "ui/panels/ClickClose.h"

#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIEventListener.h"

void ClickClose::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnClose", btnClose);
}

void ClickClose::Start() {
    if (!btnClose) return;
    plat::Ref<ClickClose> self(this);
    plat::UIEventListener::Get(btnClose.Get())->onClick = [self](plat::GameObject* go) {
        if (ClickClose* c = self.Get()) c->BtnClick(go);
    };
}

void ClickClose::BtnClick(plat::GameObject* /*goObj*/) { gameObject()->runtime()->Destroy(gameObject()); }
