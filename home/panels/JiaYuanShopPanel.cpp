/*
 * Fills an endless list with rows of three decorations for the chosen theme and slides the panel
 * with a tween. Start, tab changes and home-model events all end in ShowView, which rebuilds the
 * whole list from the static tables. The ifScroll flag tells it whether to keep the old scroll
 * offset. Drag and preview events touch only the scroll view and the tween, without a redraw.
 */
#include "home/panels/JiaYuanShopPanel.h"

#include <any>

#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/ZhuangBanLine.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

void JiaYuanShopPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("scroller", scroller);
    v.Field("tp", tp);
    v.Field("btnShow", btnShow);
    v.Field("btnHide", btnHide);
}

void JiaYuanShopPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        // The callback resolves a Ref when it runs instead of holding a bare pointer, so a tab
        // event after the panel is gone does nothing.
        plat::Ref<JiaYuanShopPanel> self(this);
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int tab) {
            if (JiaYuanShopPanel* p = self.Get()) p->ChangeSelect(tab);
        });
        g->SetIndex(panelId == PANEL_ID::JiaYuanShopPanel ? 1 : -1);
    }
    if (btnShow.Get()) {
        BindClick(btnShow.Get(), "BtnClick", &JiaYuanShopPanel::BtnClick);
        ScreenKit::Show(btnShow, false);
    }
    if (btnHide.Get()) {
        BindClick(btnHide.Get(), "BtnClick", &JiaYuanShopPanel::BtnClick);
        ScreenKit::Show(btnHide, true);
    }
    listeners_.Add(GameEventTypeDefine::JiaYuanPreview, RefCallback(this, &JiaYuanShopPanel::Preview));
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanShopPanel::ShowView));
    listeners_.Add(GameEventTypeDefine::DragDrop, RefCallback(this, &JiaYuanShopPanel::OnDrag));
    ShowView();
}

void JiaYuanShopPanel::ShowView(const EventParam&) {
    EndlessScrollView* list = scroller.Get();
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!list || !tables || !tables->staticJiaYuanZhuangBanPool) return;
    // With no tab group the theme is 1. A theme below 1 builds kItemBar rows, any other builds
    // kBar rows.
    const int theme = selectGroup.Get() ? selectGroup.Get()->nowSelect : 1;
    // Seven table rows become three lines, the last with one decoration and two nulls.
    const std::vector<ZhuangBanLine> lines = CutIntoLines(tables->staticJiaYuanZhuangBanPool->GetStaticDataVoByTheme(theme));
    // Read before Remove, while the old rows still define the place the player scrolled to.
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const ZhuangBanLine& line : lines) list->AddChild(theme < 1 ? kItemBar : kBar, std::any(line));
    // A redraw after a purchase keeps the player's place; a new tab starts at the top.
    if (!lines.empty() && !ifScroll) list->MoveToOffset(offset);
    else list->Init();
}

void JiaYuanShopPanel::ChangeSelect(int) {
    ifScroll = true;
    ShowView();
    ifScroll = false;
}

void JiaYuanShopPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    // A tap on btnShow hides it, shows btnHide and plays the tween with true; btnHide does the
    // reverse. Any other object leaves before a change.
    const bool show = btn == btnShow.Get();
    if (!show && btn != btnHide.Get()) return;
    ScreenKit::Show(btnShow, !show);
    ScreenKit::Show(btnHide, show);
    if (plat::TweenPosition* t = tp.Get()) t->Play(show);
}

void JiaYuanShopPanel::OnDrag(const EventParam& dragging) {
    // True in the event switches list scrolling off and false switches it on again. Another
    // payload type is ignored.
    const bool* on = std::any_cast<bool>(&dragging);
    EndlessScrollView* list = scroller.Get();
    if (!on || !list) return;
    if (plat::UIScrollView* view = list->scrollView.Get()) view->SetEnabled(!*on);
}

void JiaYuanShopPanel::Preview(const EventParam& argument) {
    if (!argument.has_value()) return;
    if (plat::TweenPosition* t = tp.Get()) t->PlayForward();
}

void JiaYuanShopPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The callback is moved out and cleared before it runs, so it runs at most once even if it
    // leads back here.
    if (cb) {
        auto run = std::move(cb);
        cb = nullptr;
        run();
    }
    BasePanel::OnDestroyed();
}
