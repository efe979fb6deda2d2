#include "ui/widgets/SelfCheckBox.h"

#include "platform/widgets/UIEventListener.h"

namespace {
void Show(const plat::Ref<plat::GameObject>& look, bool on) {
    if (plat::GameObject* go = look.Get()) go->SetActive(on);
}
} // namespace

void SelfCheckBox::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("value", value);
    v.Field("select", select);
    v.Field("noSelect", noSelect);
    v.Field("disable", disable);
    v.Field("selected", selected);
    v.Field("enable", enable);
}

void SelfCheckBox::OnCreated() {
    plat::Ref<SelfCheckBox> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (SelfCheckBox* box = self.Get()) box->BtnClick(go);
    };
    Show(disable, false);
    ShowTick(false);
}

void SelfCheckBox::ShowTick(bool on) {
    Show(select, on);
    Show(noSelect, !on);
}

void SelfCheckBox::SetSelected(bool on) {
    selected = on;
    ShowTick(on);
}

void SelfCheckBox::SetEnable(bool on) {
    enable = on;
    Show(disable, !on);
    Show(select, on && selected);
    Show(noSelect, on && !selected);
}

void SelfCheckBox::BtnClick(plat::GameObject* /*goObj*/) {
    if (!enable) {
        if (CallFunction cb = disableCallback) cb();
        return;
    }
    selected = !selected;
    ShowTick(selected);
    if (CallBackFunctionWithInt cb = callback) cb(value);
}
