/*
 * Ties four buttons to one handler that drives the endless list. Start binds whichever buttons are
 * set, and BtnClick finds the action by comparing the clicked object with each of them.
 */
#include "preview/TestSelfScrollerView.h"

#include "platform/script/PatchHooks.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/BindTap.h"

void TestSelfScrollerView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("warpContent", warpContent);
    v.Field("index", index);
    v.Field("offset", offset);
    v.Field("bar1Num", bar1Num);
    v.Field("bar2Num", bar2Num);
    v.Field("btnMoveToIndex", btnMoveToIndex);
    v.Field("btnMoveToOffset", btnMoveToOffset);
    v.Field("btnClear", btnClear);
    v.Field("btnInit", btnInit);
}

void TestSelfScrollerView::Start() {
    for (const auto* button : {&btnMoveToIndex, &btnMoveToOffset, &btnClear, &btnInit})
        if (plat::GameObject* go = button->Get())
            BindTap(this, go, "BtnClick", &TestSelfScrollerView::BtnClick);
}

void TestSelfScrollerView::BtnClick(plat::GameObject* goObj) {
    PATCH_HOOK("TestSelfScrollerView.BtnClick", this, goObj);
    EndlessScrollView* list = warpContent.Get();
    // Needed before the comparisons: a null goObj would equal the Get() of an unset button.
    if (!list || !goObj) return;
    if (goObj == btnMoveToIndex.Get()) {
        list->MoveToIndex(index);
    } else if (goObj == btnMoveToOffset.Get()) {
        list->MoveToOffset({offset, 0});
    } else if (goObj == btnClear.Get()) {
        list->Remove();
    } else if (goObj == btnInit.Get()) {
        // Emptied first, so that repeated presses refill the list instead of adding to it.
        list->Remove();
        for (int i = 0; i < bar1Num; ++i) list->AddChild("Test0", i);
        // Numbering runs on from the first group: with 5 and 5, "Test0" gets 0 to 4 and "Test1"
        // gets 5 to 9.
        for (int i = 0; i < bar2Num; ++i) list->AddChild("Test1", bar1Num + i);
        list->Init();
    }
}
