#include "ui/widgets/SelectBtn.h"

namespace {
void Show(const plat::Ref<plat::GameObject>& look, bool on) {
    if (plat::GameObject* go = look.Get()) go->SetActive(on);
}
} // namespace

void SelectBtn::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("childClick", childClick);
    v.Field("index", index);
    v.Field("noSelect", noSelect);
    v.Field("select", select);
    v.Field("disable", disable);
    v.Field("ifSel", ifSel);
    v.Field("_enable", _enable);
}

void SelectBtn::SetEnable(bool on) {
    _enable = on;
    Show(disable, !on);
    Show(select, on && ifSel);
    Show(noSelect, on && !ifSel);
}

void SelectBtn::SelectChange(bool sel) {
    ifSel = sel;
    Show(select, sel);
    Show(noSelect, !sel);
}
