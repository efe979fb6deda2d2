/*
 * Runs the screen shared by the goal events, asking its subclass for days, rows, records and
 * texts. Start prepares the tabs, draws from the state already held, then subscribes and requests
 * fresh state; each state message redraws through ShowView. `nowDay` is the event's current day
 * and `nowSelect` the day whose goals are listed, so a message can advance the first without
 * changing the second.
 */
#include "shop/activity/ActiveEventPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/MyDateTime.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/ActiveBox.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/GoalProgress.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

void ActiveEventPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("pts", pts);
    v.Field("boxes", boxes);
    v.Field("txtProgressBar", txtProgressBar);
    v.Field("bgSprite", bgSprite);
    v.Field("myScroller", myScroller);
    v.Field("txtEndTime", txtEndTime);
    v.Field("radioGroup", radioGroup);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
}

void ActiveEventPanel::Start() {
    BasePanel::Start();
    ActivityUi::StretchList(topPoint.Get(), btmPoint.Get(), myScroller.Get(), bgSprite.Get(), 196);
    if (SelectGroup* g = radioGroup.Get()) {
        for (size_t i = 0; i < g->selects.size(); ++i)
            if (SelectBtn* b = g->selects[i].Get()) b->gameObject()->SetActive(TabShown(i));
    }
    // EnableTabs and ScrollStrip both read `nowDay`, so it is set before them.
    nowDay = OverDay();
    EnableTabs();
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &ActiveEventPanel::radioChangeHandler);
        g->callBackDisable = CallBackFunctionWithInt(this, &ActiveEventPanel::HuiClick);
        g->SetIndex(nowDay);
    }
    ScrollStrip();
    nowSelect = nowDay;
    ShowView();
    // Subscribed before the request goes out, so that its answer finds a listener.
    listeners_.Add(Pd(), CallBackFunctionWithObject(this, &ActiveEventPanel::ShowView));
    SendState();
}

void ActiveEventPanel::OnDestroyed() {
    // Dropped first, so no message can redraw the panel while it is being torn down.
    listeners_.RemoveAll();
    ActivityUi::RaiseCloseMainBtns(gameObject());
    BasePanel::OnDestroyed();
}

// Positions count from 0 and days from 1: on day 3, positions 0 to 2 are enabled, and on day 0
// none.
void ActiveEventPanel::EnableTabs() {
    SelectGroup* g = radioGroup.Get();
    if (!g) return;
    for (size_t i = 0; i < g->selects.size(); ++i)
        if (SelectBtn* b = g->selects[i].Get()) b->SetEnable(int32_t(i) <= nowDay - 1);
}

float ActiveEventPanel::ClampStrip(float offset, size_t tabs, float tabWidth) const {
    const plat::UIPanel* strip = barScroller.Get();
    const float view = strip ? strip->baseClipRegion().z : 0;
    // 15 tabs of 100 in a view of 600 allow at most 900, so an offset of 930 becomes 900. The
    // floor of 0 covers strips narrower than the view and keeps std::clamp's bounds in order.
    const float most = std::max(0.0f, float(tabs) * tabWidth - view);
    return std::clamp(offset, 0.0f, most);
}

void ActiveEventPanel::ScrollStrip() {
    plat::UIPanel* strip = barScroller.Get();
    const std::optional<float> x = StripOffset(nowDay);
    if (!strip || !x) return;
    // The clip offset and the object's position move by opposite amounts, so the visible window
    // stays in place while the tabs shift beneath it.
    strip->SetClipOffset({*x, 0});
    plat::GameObject* go = strip->gameObject();
    go->SetLocalPosition({-*x, go->localPosition().y, 0});
}

std::string ActiveEventPanel::CalendarDate(int64_t ms) {
    const MyDateTime t(ms / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日";
}

// Progress goes through GoalProgress, not the raw `num`. With a target of 5, an unclaimed goal at
// 5 ranks 1 and one at 3 ranks 2.
int ActiveEventPanel::Rank(const StaticActive15Vo& row, const std::optional<GoalRecord>& rec) {
    if (!rec) return 0;
    if (rec->hadGetReward) return 3;
    return GoalProgress::Of(row.activeType, rec->num, rec->param) >= row.targetNum ? 1 : 2;
}

// Each rank is computed once, before sorting. The comparison looks at the rank alone, since
// comparing whole pairs would order equal ranks by pointer.
void ActiveEventPanel::SortGoals(std::vector<const StaticActive15Vo*>& goals) const {
    std::vector<std::pair<int, const StaticActive15Vo*>> ranked;
    for (const StaticActive15Vo* g : goals) ranked.emplace_back(Rank(*g, Record(g->id)), g);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < goals.size(); ++i) goals[i] = ranked[i].second;
}

void ActiveEventPanel::ShowView(const EventParam&) {
    PATCH_HOOK("ActiveEventPanel.ShowView", this);
    nowDay = OverDay();
    EnableTabs();
    ScreenKit::Text(txtEndTime, DateText());
    if (EndlessScrollView* list = myScroller.Get()) {
        std::vector<const StaticActive15Vo*> goals = DayGoals(nowSelect);
        SortGoals(goals);
        const plat::UIPanel* clip = list->panel.Get();
        // Read before Remove and Init rebuild the list, so the earlier position can be restored
        // afterwards.
        const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
        list->Remove();
        for (const StaticActive15Vo* g : goals) list->AddChild(BarTemplate(), RowData(g));
        list->Init();
        // A new message keeps the player's place; a new day starts from the top.
        if (!ifScroll) list->MoveToOffset(offset);
    }
    ShowBoxes();
    ShowDots();
}

// Rows and boxes pair up by position, and any surplus on either side is left alone. The last row
// also sets the bar's full scale, so the table must list the final milestone last.
void ActiveEventPanel::ShowBoxes() {
    const std::vector<const StaticActive15Vo*> rows = BoxRows();
    for (size_t i = 0; i < rows.size() && i < boxes.size(); ++i)
        if (ActiveBox* box = boxes[i].Get()) box->Create(rows[i]);
    if (rows.empty()) return;
    const StaticActive15Vo* last = rows.back();
    const std::optional<GoalRecord> rec = Record(last->id);
    if (!rec) return;
    if (plat::UISprite* fill = ProgressSprite()) {
        // The template's format keeps "type" for the component's name: the bar fills itself.
        fill->SetType(plat::SpriteType::Filled);
        // 60 points of 120 fill 0.5, and more than 120 stay at 1. A target of 0 or less counts as
        // full, which avoids dividing by zero.
        fill->SetFillAmount(last->targetNum > 0 ? std::min(1.0f, float(rec->num) / float(last->targetNum)) : 1.0f);
    }
    ScreenKit::Text(txtProgressBar, std::to_string(rec->num));
}

// Dot 0 belongs to day 1. Every dot is hidden first, so those of days not yet open stay off; the
// others follow the `tip` of that day's records.
void ActiveEventPanel::ShowDots() {
    const int32_t day = OverDay();
    for (size_t j = 0; j < pts.size(); ++j) {
        ScreenKit::Show(pts[j], false);
        if (int32_t(j) >= day) continue;
        bool claimable = false;
        for (const StaticActive15Vo* g : DayGoals(int32_t(j) + 1)) {
            const std::optional<GoalRecord> rec = Record(g->id);
            if (rec && rec->tip) claimable = true;
        }
        ScreenKit::Show(pts[j], claimable);
    }
}

void ActiveEventPanel::radioChangeHandler(int index) {
    nowSelect = index;
    // Raised only for the duration of this redraw, so later messages keep the scroll position
    // again.
    ifScroll = true;
    ShowView();
    ifScroll = false;
}

// Reached from a disabled tab: it only names the day that opens it, and the selected day and its
// rows stay.
void ActiveEventPanel::HuiClick(int index) { ScreenKit::Tip("第" + std::to_string(index) + "天开启"); }
