/*
 * Switches between guide pages and keeps one yes/no choice per role. Start copies the choice from
 * uiData into the check box and opens the first page. A change of the box goes to uiData, to local
 * storage and out as an event, while ReadShowGongLve is the static way to get the stored value
 * back.
 */
#include "campaign/guide/GongLvePanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"

void GongLvePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("checkBox", checkBox);
    v.Field("selectGroup", selectGroup);
    v.Field("objs", objs);
}

// The role id keeps the choices of several roles on one device apart: role 42 uses
// "42#showGongLveInBattle". Without a DataPool the id is 0.
std::string GongLvePanel::Key() {
    return std::to_string(DataPool::instance ? DataPool::instance->roleId : 0) + kKeySuffix;
}

bool GongLvePanel::ReadShowGongLve() {
    if (GameMain::instance && GameMain::instance->inReview) return false;
    const std::string stored = localStorage::getItem(Key());
    return stored.empty() || stored == "True";
}

// At start, so the check box has set up its own looks first.
void GongLvePanel::Start() {
    const UIDataModel* data = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (SelfCheckBox* box = checkBox.Get()) {
        // Set before the callback is assigned, so showing the current choice cannot run
        // CheckBoxSelect and write it back.
        box->SetSelected(data ? data->showGongLveInBattle : true);
        box->callback = CallBackFunctionWithInt(this, &GongLvePanel::CheckBoxSelect);
    }
    if (SelectGroup* group = selectGroup.Get()) {
        group->callBack = CallBackFunctionWithInt(this, &GongLvePanel::Select);
        group->SetIndex(0);
    }
    // Opens the first page even without a select group. Pages count from 0 here.
    Select(0);
}

void GongLvePanel::Select(int index) {
    // Moves the view by its current clip offset to cancel the scrolling done on the previous page.
    if (plat::UIScrollView* sv = scroller.Get())
        if (plat::UIPanel* p = sv->gameObject()->GetComponent<plat::UIPanel>()) sv->MoveRelative(p->clipOffset());
    for (auto& page : objs)
        if (page) page->SetActive(false);
    // All pages are hidden first, so an index outside objs leaves none showing.
    if (index >= 0 && size_t(index) < objs.size() && objs[size_t(index)]) objs[size_t(index)]->SetActive(true);
}

void GongLvePanel::CheckBoxSelect(int) {
    // The state is read from the box itself; the callback's argument is not used.
    const bool on = checkBox && checkBox->Selected();
    // Updated before the event goes out, so a listener that reads uiData finds the new value.
    if (DataPool::instance && DataPool::instance->uiData) DataPool::instance->uiData->showGongLveInBattle = on;
    // ReadShowGongLve compares with exactly "True", so the two spellings must stay in step.
    localStorage::setItem(Key(), on ? "True" : "False");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowGongLveBtn, on);
}
