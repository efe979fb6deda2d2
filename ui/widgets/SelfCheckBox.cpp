/*
 * Flips a tick on each click while enabled and keeps the look objects in step. The state outlives
 * a disabled spell, because SetEnable picks the look from it again.
 */
#include "ui/widgets/SelfCheckBox.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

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
    BindTap(this, gameObject(), "BtnClick", &SelfCheckBox::BtnClick);
    ScreenKit::Show(disable, false);
    ShowTick(false);
}

void SelfCheckBox::ShowTick(bool on) {
    ScreenKit::Show(select, on);
    ScreenKit::Show(noSelect, !on);
}

void SelfCheckBox::SetSelected(bool on) {
    selected = on;
    ShowTick(on);
}

void SelfCheckBox::SetEnable(bool on) {
    enable = on;
    ScreenKit::Show(disable, !on);
    ScreenKit::Show(select, on && selected);
    ScreenKit::Show(noSelect, on && !selected);
}

void SelfCheckBox::BtnClick(plat::GameObject* /*goObj*/) {
    if (!enable) {
        // Called through a copy, so a callback that replaces disableCallback still runs to its
        // end.
        if (CallFunction cb = disableCallback) cb();
        return;
    }
    // State and look change before the callback, so Selected() already gives the new value there.
    selected = !selected;
    ShowTick(selected);
    if (CallBackFunctionWithInt cb = callback) cb(value);
}
