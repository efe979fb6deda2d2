/*
 * Runs the decoration menu from opening to closing. Init subscribes to the bus, slides the menu in
 * and fills the list; a tab change or a kPd event refills it through ShowView. Hide slides it out,
 * sends JiaYuanZhuangBanClick and drops the subscriptions. The flag listening_ is true between
 * Init and Hide, and Start and OnDestroyed rely on it too.
 */
#include "home/stage/JiaYuanZhuangBanMenu.h"

#include <any>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "home/panels/ZhuangBanLine.h"
#include "home/stage/JiaYuanItemBar.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

void JiaYuanZhuangBanMenu::Fields(plat::FieldVisitor& v) {
    v.Field("btnHide", btnHide);
    v.Field("btnShow", btnShow);
    v.Field("btnBack", btnBack);
    v.Field("scroller", scroller);
    v.Field("ts", ts);
    v.Field("tsBtn", tsBtn);
    v.Field("selectGroup", selectGroup);
}

// If Init ran before Start, listening_ is already true and the menu stays visible.
void JiaYuanZhuangBanMenu::Start() {
    // The menu waits hidden until the owner opens it.
    if (!listening_) gameObject()->SetActive(false);
    if (SelectGroup* g = selectGroup.Get()) {
        plat::Ref<JiaYuanZhuangBanMenu> self(this);
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (JiaYuanZhuangBanMenu* m = self.Get()) m->ChangeSelect(i);
        });
        g->SetIndex(1);
    }
    for (auto* b : {&btnHide, &btnShow, &btnBack})
        BindTap(this, b->Get(), "BtnClick", &JiaYuanZhuangBanMenu::BtnClick);
}

void JiaYuanZhuangBanMenu::Play(plat::TweenPosition* tween, float startY, bool forward) {
    if (!tween) return;
    tween->from = {0, startY, 0};
    // Clears the callback that btnBack leaves on the tween; otherwise the menu would switch itself
    // off at the end of a later slide.
    tween->SetOnFinished({});
    tween->Play(forward);
}

void JiaYuanZhuangBanMenu::Init(std::function<void()> cb_) {
    cb = std::move(cb_);
    // A second Init without a Hide between them must not subscribe twice, or each event would be
    // handled twice.
    if (!listening_) {
        listeners_.Add(GameEventTypeDefine::DragDrop, RefCallback(this, &JiaYuanZhuangBanMenu::OnDrag));
        listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanZhuangBanMenu::ShowView));
        listening_ = true;
    }
    // Opened before its first start, the menu marks its first tab here.
    if (SelectGroup* g = selectGroup.Get(); g && g->nowSelect == 0) g->SetIndex(1);
    gameObject()->SetActive(true);
    Play(ts.Get(), kHiddenY, true);
    Play(tsBtn.Get(), kHiddenY, true);
    ScreenKit::Show(btnHide, true);
    ScreenKit::Show(btnShow, false);
    ShowView();
}

void JiaYuanZhuangBanMenu::ShowView(const EventParam&) {
    EndlessScrollView* list = scroller.Get();
    const StaticDataPool* tables = StaticDataPool::instance;
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!list || !tables || !tables->staticJiaYuanZhuangBanPool) return;
    std::vector<const StaticJiaYuanZhuangBanVo*> kept;
    // Without a tab group the first theme is listed.
    const int theme = selectGroup.Get() ? selectGroup.Get()->nowSelect : 1;
    for (const StaticJiaYuanZhuangBanVo* row : tables->staticJiaYuanZhuangBanPool->GetStaticDataVoByTheme(theme))
        if (own && (!own->GetJiaJusById(row->id).empty() || !own->GetUsedJiaJusById(row->id).empty())) kept.push_back(row);
    const std::vector<ZhuangBanLine> lines = CutIntoLines(kept);
    // The scroll offset is read before the list is emptied and restored after refilling, so a
    // refresh keeps the player's place.
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const ZhuangBanLine& line : lines) list->AddChild(JiaYuanItemBar::kTemplate, std::any(line));
    if (!lines.empty()) list->MoveToOffset(offset);
}

// The index is not needed, because ShowView reads the selected tab from the group itself.
void JiaYuanZhuangBanMenu::ChangeSelect(int) { ShowView(); }

void JiaYuanZhuangBanMenu::OnDrag(const EventParam& flag) {
    const bool* dragging = std::any_cast<bool>(&flag);
    EndlessScrollView* list = scroller.Get();
    if (!dragging || !list) return;
    // Scrolling is off while a drag is on, so the list does not move along with the dragged item.
    if (plat::UIScrollView* view = list->scrollView.Get()) view->SetEnabled(!*dragging);
}

void JiaYuanZhuangBanMenu::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnHide.Get() || btn == btnShow.Get()) {
        const bool show = btn == btnShow.Get();
        ScreenKit::Show(btnHide, show);
        ScreenKit::Show(btnShow, !show);
        // The buttons travel from kButtonsOutY here, not from kHiddenY, so after folding they rest
        // higher than in a closed menu and btnShow can still be reached.
        Play(tsBtn.Get(), kButtonsOutY, show);
        if (plat::TweenPosition* t = ts.Get()) {
            t->SetOnFinished({});
            t->Play(show);
        }
    } else if (btn == btnBack.Get()) {
        if (cb) cb();
        // Folding may have left kButtonsOutY as the start, so the full distance is set again
        // before Hide plays both tweens backwards.
        if (plat::TweenPosition* t = tsBtn.Get()) t->from = {0, kHiddenY, 0};
        if (plat::TweenPosition* t = ts.Get()) {
            t->from = {0, kHiddenY, 0};
            plat::Ref<plat::GameObject> self(gameObject());
            // The object is switched off only when the slide has ended, since doing it now would
            // cut the animation short.
            t->SetOnFinished([self] { ScreenKit::Show(self, false); }, plat::ObjRef(gameObject()));
        }
        Hide();
    }
}

void JiaYuanZhuangBanMenu::Hide() {
    if (plat::TweenPosition* t = ts.Get()) t->Play(false);
    if (plat::TweenPosition* t = tsBtn.Get()) t->Play(false);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanClick, EventParam{});
    listeners_.RemoveAll();
    listening_ = false;
}

void JiaYuanZhuangBanMenu::OnDestroyed() {
    // After btnBack the flag is already false, so the closing event is not sent a second time.
    if (listening_) Hide();
}
