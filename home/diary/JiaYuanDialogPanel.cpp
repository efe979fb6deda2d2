/*
 * Fills a scrolling list with the own home's diary entries, walking the log backwards so that the
 * last one stored comes first.
 */
#include "home/diary/JiaYuanDialogPanel.h"

#include <any>

#include "home/model/JiaYuanModel.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/lists/EndlessScrollView.h"

void JiaYuanDialogPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
}

void JiaYuanDialogPanel::Start() {
    BasePanel::Start();
    ShowView();
}

void JiaYuanDialogPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!list) return;
    // Old rows go first, so a repeated ShowView does not double them; with no home the list stays
    // empty.
    list->Remove();
    if (own)
        for (auto it = own->logList.rbegin(); it != own->logList.rend(); ++it) list->AddChild(kBar, std::any(*it));
    list->Init();
}
