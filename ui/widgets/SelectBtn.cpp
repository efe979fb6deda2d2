/*
 * Records a tab's selected and enabled state and switches its look objects to match; ifSel
 * survives a disabled spell, so enabling the tab again brings back the right look.
 */
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/ScreenKit.h"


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
    ScreenKit::Show(disable, !on);
    ScreenKit::Show(select, on && ifSel);
    ScreenKit::Show(noSelect, on && !ifSel);
}

void SelectBtn::SelectChange(bool sel) {
    ifSel = sel;
    ScreenKit::Show(select, sel);
    ScreenKit::Show(noSelect, !sel);
}
