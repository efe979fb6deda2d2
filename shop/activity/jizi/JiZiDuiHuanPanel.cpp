/*
 * Lists the exchange table and keeps it current. Start draws from the state already held, then
 * subscribes and sends a request, so the answer finds its listener in place. ShowView rebuilds the
 * whole list each time and puts the scroll position back.
 */
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"

#include "platform/widgets/UIPanel.h"
#include "shop/activity/ActivityUi.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "ui/lists/EndlessScrollView.h"

void JiZiDuiHuanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myScroller", myScroller);
    v.Field("btmPoint", btmPoint);
    v.Field("topPoint", topPoint);
    v.Field("ifScroll", ifScroll);
}

void JiZiDuiHuanPanel::Start() {
    BasePanel::Start();
    ActivityUi::StretchList(topPoint.Get(), btmPoint.Get(), myScroller.Get(), nullptr, 0);
    ShowView();
    listeners_.Add(JiZiModel::kPd, CallBackFunctionWithObject(this, &JiZiDuiHuanPanel::ShowView));
    // Row id 0 is sent here, where a real exchange sends the id of its row.
    JiZiPacket pkt(JiZiPacket::DUIHUAN, 0);
    ScreenKit::Send(pkt);
}

void JiZiDuiHuanPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void JiZiDuiHuanPanel::ShowView(const EventParam&) {
    EndlessScrollView* list = myScroller.Get();
    const StaticDataPool* t = StaticDataPool::instance;
    if (!list || !t || !t->staticJiZiDuiHuanPool) return;
    // The offset is read before Remove, since the rebuild starts the list afresh.
    const plat::UIPanel* clip = list->panel.Get();
    const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    // Rows are passed by address, so the loop must use a reference into the table; a copy would
    // leave the bars with dangling pointers.
    for (const StaticJiZiDuiHuanVo& row : t->staticJiZiDuiHuanPool->datapool)
        list->AddChild(JiZiDuiHuanBar::kTemplate, std::any(&row));
    list->Init();
    // With ifScroll false the player keeps their place after a redraw.
    if (!ifScroll) list->MoveToOffset(offset);
}
