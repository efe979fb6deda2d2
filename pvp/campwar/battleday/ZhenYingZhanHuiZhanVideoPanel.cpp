/*
 * Lists the fights of the chosen tab by passing a filter to the inherited Fill, which also reports
 * the scroll place from before the refill. A plain refresh puts that place back, while a tab
 * change leaves it out by way of ifScroll.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoBar.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/widgets/SelectGroup.h"

void ZhenYingZhanHuiZhanVideoPanel::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanHuiZhanListPanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("btnLog", btnLog);
}

void ZhenYingZhanHuiZhanVideoPanel::Start() {
    // This list has no use for the inherited countdown label, so it is hidden before the base
    // starts.
    ScreenKit::Show(txtCountDown, false);
    ZhenYingZhanHuiZhanListPanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &ZhenYingZhanHuiZhanVideoPanel::SelectChange);
        g->SetIndex(0);
    }
    BindClick(btnLog.Get(), "BtnClick", &ZhenYingZhanHuiZhanVideoPanel::BtnClick);
    ShowView();
}

void ZhenYingZhanHuiZhanVideoPanel::ShowView(const EventParam&) {
    const bool ranked = nowType == 1;
    // Tab 1 keeps the fights whose rank flag is set, and any other index keeps the rest.
    const Place was = Fill(ZhenYingZhanHuiZhanVideoBar::kPath, [ranked](const ZhenYingLogVo& e) { return e.rank == ranked; });
    if (!ifScroll) Restore(was);
}

void ZhenYingZhanHuiZhanVideoPanel::SelectChange(int index) {
    nowType = index;
    // The flag covers just this one synchronous redraw. Left on, later data refreshes would also
    // lose the reader's place.
    ifScroll = true;
    ShowView();
    ifScroll = false;
}

void ZhenYingZhanHuiZhanVideoPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnLog.Get()) return;
    ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
    ScreenKit::Close(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel);
}
