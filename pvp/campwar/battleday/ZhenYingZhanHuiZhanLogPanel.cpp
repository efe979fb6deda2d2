/*
 * Shows every logged fight as a sentence row and offers a button to the replay list. Opening the
 * panel and each log message lead to the same full redraw, which then picks the scroll position.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogPanel.h"

#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogBar.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/widgets/ScreenKit.h"

void ZhenYingZhanHuiZhanLogPanel::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanHuiZhanListPanel::Fields(v);
    v.Field("btnVideo", btnVideo);
}

void ZhenYingZhanHuiZhanLogPanel::Start() {
    ZhenYingZhanHuiZhanListPanel::Start();
    BindClick(btnVideo.Get(), "BtnClick", &ZhenYingZhanHuiZhanLogPanel::BtnClick);
    // Draws the records already in the model, without waiting for the next message.
    ShowView();
}

void ZhenYingZhanHuiZhanLogPanel::ShowView(const EventParam&) {
    const Place was = Fill(ZhenYingZhanHuiZhanLogBar::kPath, [](const ZhenYingLogVo&) { return true; });
    SelfScrollView* list = scrollView.Get();
    if (!list || list->GetChildNum() == 0) return;
    // At the end the list follows new fights; elsewhere it returns to the place Fill noted before
    // emptying it.
    if (list->ifEnd) list->MoveToEnd();
    else Restore(was);
}

void ZhenYingZhanHuiZhanLogPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnVideo.Get()) return;
    ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel);
    ScreenKit::Close(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
}
