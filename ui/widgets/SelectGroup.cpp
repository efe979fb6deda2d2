/*
 * Turns clicks on a row of tab buttons into one selected index and reports them to the panel.
 * Start or ExitStart hooks the buttons; a click then climbs from the hooked object to its
 * SelectBtn and ends in one of three callbacks. SetIndex shares the redraw but calls nothing back.
 */
#include "ui/widgets/SelectGroup.h"

#include "platform/runtime/Log.h"
#include "ui/widgets/BindTap.h"

void SelectGroup::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("selects", selects);
    v.Field("nowSelect", nowSelect);
}

void SelectGroup::Start() { Hook(); }

void SelectGroup::ExitStart(const std::vector<SelectBtn*>& sels) {
    selects.assign(sels.begin(), sels.end());
    Hook();
}

void SelectGroup::SetIndex(int index) {
    nowSelect = index;
    ChangeSelect();
}

void SelectGroup::ChangeSelect() {
    for (const auto& ref : selects)
        if (SelectBtn* b = ref.Get()) b->SelectChange(b->index == nowSelect);
}

void SelectGroup::SetSelectEnabled(bool bol) {
    for (const auto& ref : selects)
        if (SelectBtn* b = ref.Get()) b->SetEnabled(bol);
}

void SelectGroup::Hook() {
    for (const auto& ref : selects) {
        SelectBtn* b = ref.Get();
        if (!b) continue;
        // With childClick each look takes the tap itself, and BtnClick finds the button through
        // the parent search.
        if (b->childClick) {
            HookObject(b->select.Get());
            HookObject(b->noSelect.Get());
            HookObject(b->disable.Get());
        } else {
            HookObject(b->gameObject());
        }
    }
}

void SelectGroup::HookObject(plat::GameObject* go) {
    if (!go) return;
    BindTap(this, go, "BtnClick", &SelectGroup::BtnClick);
}

void SelectGroup::BtnClick(plat::GameObject* goObj) {
    SelectBtn* b = goObj ? goObj->GetComponentInParent<SelectBtn>() : nullptr;
    if (!b) {
        plat::Log::Error("SelectGroup: clicked object " + (goObj ? goObj->Path() : std::string("(none)")) +
                         " belongs to no tab button");
        return;
    }
    // Copies, so a callback that replaces the group's callbacks runs to its end.
    if (b->index == nowSelect) {
        if (CallBackFunctionWithInt cb = callBackReclick) cb(nowSelect);
    } else if (b->Enable()) {
        // Index and looks change before the callback, which therefore sees the new selection.
        nowSelect = b->index;
        ChangeSelect();
        if (CallBackFunctionWithInt cb = callBack) cb(nowSelect);
    } else {
        if (CallBackFunctionWithInt cb = callBackDisable) cb(b->index);
    }
}
