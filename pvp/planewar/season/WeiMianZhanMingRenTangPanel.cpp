/*
 * Runs the hall-of-fame panel: it requests a season's record, then redraws from the model when the
 * answer event arrives. Plane tabs and row clicks change only local state and redraw at once,
 * while paging and the season list go through Ask and wait for the event. nowSelect holds the
 * expanded row, nowMingRenTangJie the season last asked for, and the static nowSelTianQi the
 * plane.
 */
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"

#include <memory>

#include "core/MyDateTime.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHistoryBar.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

namespace {

// Yields 0 without a model, which callers treat like a war with no past season.
int32_t CurrentSeason() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    return m ? m->data.index : 0;
}
} // namespace

bool WeiMianZhanMingRenTangPanel::nowSelTianQi = false;

void WeiMianZhanMingRenTangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("scrollViewHistory", scrollViewHistory);
    v.Field("btnNext", btnNext);
    v.Field("btnBefore", btnBefore);
    v.Field("btnOpenSel", btnOpenSel);
    v.Field("groupList", groupList);
    v.Field("txtTitle", txtTitle);
    v.Field("txtTime", txtTime);
    v.Field("selectGroup", selectGroup);
}

bool WeiMianZhanMingRenTangPanel::SeasonTexts(int32_t season, std::string& title, std::string& date) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return false;
    // indexs and times are parallel lists, so the loop stops at the shorter one. A season that is
    // not found returns false and leaves title and date untouched.
    for (size_t i = 0; i < m->indexs.size() && i < m->times.size(); ++i) {
        if (m->indexs[i] != season) continue;
        const MyDateTime t(m->times[i] / 1000, 8);
        title = "第" + std::to_string(season) + "次位面战";
        date = std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月";
        return true;
    }
    return false;
}

void WeiMianZhanMingRenTangPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &WeiMianZhanMingRenTangPanel::ChangePage);
        g->SetIndex(0);
    }
    // nowSelTianQi is static and outlives the panel, so opening sets the plane again to match the
    // first tab.
    ChangePage(0);
    for (plat::GameObject* b : {btnNext.Get(), btnBefore.Get(), btnOpenSel.Get()})
        BindClick(b, "BtnClick", &WeiMianZhanMingRenTangPanel::BtnClick);
    ShowView();
    // Listeners go in before the requests below, so their answers find a handler.
    listeners_.Add(WeiMianZhanModel::kPdMingRenTang, RefCallback(this, &WeiMianZhanMingRenTangPanel::OnMingRenTang));
    listeners_.Add(WeiMianZhanModel::kPdIndexTime, RefCallback(this, &WeiMianZhanMingRenTangPanel::ShowHistoryListView));
    const int32_t season = CurrentSeason();
    // The first season has no predecessor to show. With season 5 running, the panel opens on
    // season 4.
    if (season < 2) return;
    WeiMianZhanMingRenTangPacket seasons;
    seasons.operate = 3;
    ScreenKit::Send(seasons);
    nowMingRenTangJie = season - 1;
    Ask(nowMingRenTangJie);
}

void WeiMianZhanMingRenTangPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Both scrollers are emptied before the base class tears the panel down.
    for (const auto* list : {&scrollView, &scrollViewHistory})
        if (EndlessScrollView* l = list->Get()) l->Remove();
    BasePanel::OnDestroyed();
}

void WeiMianZhanMingRenTangPanel::Ask(int32_t season) {
    WeiMianZhanMingRenTangPacket ask;
    ask.operate = WeiMianZhanMingRenTangPacket::GET_DATA;
    ask.index = season;
    ScreenKit::Send(ask);
}

void WeiMianZhanMingRenTangPanel::ChangePage(int index) {
    if (index == 0) nowSelTianQi = true;
    else if (index == 1) nowSelTianQi = false;
    // Bout numbers belong to the entries, not to a plane, so a row left expanded would stay open
    // under the other tab; switching collapses it.
    nowSelect = 0;
    ShowView();
}

// A new record replaces the entries: the one expanded before is no longer among them.
void WeiMianZhanMingRenTangPanel::OnMingRenTang(const EventParam&) {
    nowSelect = 0;
    ShowView();
}

// Rebuilds the whole list from the model. Expanding a row takes this path too, because the team
// row is an extra child inserted after its entry, not a hidden part of it.
void WeiMianZhanMingRenTangPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        // Both paging buttons come back before the early returns below, so a press that switched
        // one off is undone even if nothing can be drawn.
        ScreenKit::Clickable(btnBefore, true);
        ScreenKit::Clickable(btnNext, true);
        ScreenKit::Show(groupList, false);
        const WeiMianZhanModel* m = WeiMianZhanUi::Model();
        EndlessScrollView* list = scrollView.Get();
        if (!m || !list) return;
        // The scroll position is read before Remove and restored after Init; otherwise expanding a
        // row would throw the player back to another place in the list.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        plat::Ref<WeiMianZhanMingRenTangPanel> self(this);
        // Rows keep this callback, so it goes through a Ref and checks it on each call instead of
        // capturing a raw panel pointer.
        auto cb = [self](int32_t rank) {
            if (auto* p = self.Get()) p->ChangeSelect(rank);
        };
        for (const auto& entry : m->mingRenTang.list) {
            // A copy of the entry, shared by the row and its team row, so both stay valid when a
            // new record replaces the model's list.
            auto info = std::make_shared<const WeiMianZhanMingRenTangListVo>(entry);
            // 0 means nothing is expanded, so an entry whose rank is 0 must not match it. With
            // nowSelect 7, the entry of rank 7 gets a team row right below it.
            const bool expanded = nowSelect != 0 && entry.rank == nowSelect;
            list->AddChild(kBarPath, WeiMianZhanMingRenTangBar::Args{cb, info, expanded});
            if (expanded) list->AddChild(kHeroBarPath, info);
        }
        list->Init();
        list->MoveToOffset(offset);
        // The title follows the record being drawn, not nowMingRenTangJie, which has already moved
        // on while an answer is pending.
        const int32_t season = m->mingRenTang.index;
        if (season == 0) {
            ScreenKit::Text(txtTitle, "尚未开始");
            ScreenKit::Text(txtTime, "");
            return;
        }
        std::string title, date;
        if (!SeasonTexts(season, title, date)) return;
        ScreenKit::Text(txtTitle, title);
        ScreenKit::Text(txtTime, date);
        if (plat::UILabel* l = txtTime.Get()) l->SetWidth(120);
    });
}

void WeiMianZhanMingRenTangPanel::ShowHistoryListView(const EventParam&) {
    EndlessScrollView* list = scrollViewHistory.Get();
    if (!list) return;
    list->Remove();
    plat::Ref<WeiMianZhanMingRenTangPanel> self(this);
    auto cb = [self](int32_t season) {
        if (auto* p = self.Get()) p->ChangeJieSelect(season);
    };
    // Lists the seasons before the running one, oldest first: with season 4 running the rows are
    // 1, 2 and 3.
    for (int32_t s = 1; s < CurrentSeason(); ++s) list->AddChild(kHistoryBarPath, WeiMianZhanMingRenTangHistoryBar::Args{s, cb});
    list->Init();
}

void WeiMianZhanMingRenTangPanel::ChangeSelect(int32_t rank) {
    nowSelect = rank;
    ShowView();
}

void WeiMianZhanMingRenTangPanel::ChangeJieSelect(int32_t season) {
    ScreenKit::Show(groupList, false);
    // Picking the season already asked for just closes the list and sends nothing.
    if (season == nowMingRenTangJie) return;
    nowMingRenTangJie = season;
    Ask(season);
}

void WeiMianZhanMingRenTangPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnOpenSel.Get()) {
        plat::GameObject* group = groupList.Get();
        if (!group) return;
        const bool open = !group->activeSelf();
        group->SetActive(open);
        // A negative y scale turns the button upside down while the list is open.
        btn->SetLocalScale({1, open ? -1.0f : 1.0f, 1});
        // Filled on opening, so the rows reflect the seasons and dates the model holds now; the
        // kPdIndexTime event refills them if dates arrive later.
        if (open) ShowHistoryListView();
        return;
    }
    ScreenKit::Show(groupList, false);
    // The click area stays off until the answer redraws, so one press asks once.
    if (btn == btnNext.Get()) {
        if (nowMingRenTangJie >= CurrentSeason()) return;
        ScreenKit::Clickable(btnNext, false);
        Ask(++nowMingRenTangJie);
    } else if (btn == btnBefore.Get()) {
        // Season 1 is the lowest: from 2 the press asks for 1, and from 1 it does nothing and
        // leaves the button clickable.
        if (nowMingRenTangJie < 2) return;
        ScreenKit::Clickable(btnBefore, false);
        // The counter moves with the request, before the answer, so a pick from the season list
        // compares against the season being fetched.
        Ask(--nowMingRenTangJie);
    }
}
