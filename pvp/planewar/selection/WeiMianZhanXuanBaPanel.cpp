/*
 * Runs the selection board: it lists the opponents as pages, shows scores, attempts and reward
 * boxes, and opens the challenge for the centred page. ShowView rebuilds everything from the
 * model, at start and on each data event. Paging goes through springs of the scroll view, and
 * SpringOnFinished decides which page is current by setting nowIndex, which the arrows, selectors
 * and challenge button rely on. After a battle, closing the challenge panel moves the board one
 * page on.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"
#include "core/DataPool.h"

namespace {
std::vector<WeiMianZhanXuanBaBar*> Rows(EndlessScrollView* list) {
    std::vector<WeiMianZhanXuanBaBar*> out;
    if (!list) return out;
    // Null references, bars of another type and bars hidden in the hierarchy are skipped, so
    // callers can use the pointers without checks.
    for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<WeiMianZhanXuanBaBar*>(ref.Get()))
            if (bar->gameObject()->activeInHierarchy()) out.push_back(bar);
    return out;
}
} // namespace

void WeiMianZhanXuanBaPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("boxLeft", boxLeft);
    v.Field("boxRight", boxRight);
    v.Field("boxTiaoZhan", boxTiaoZhan);
    v.Field("btnRank", btnRank);
    v.Field("btnRankBenFu", btnRankBenFu);
    v.Field("btnTip", btnTip);
    v.Field("btnVS", btnVS);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("txtChallengeTime1", txtChallengeTime1);
    v.Field("txtTodayJiFen", txtTodayJiFen);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtProgress", txtProgress);
    v.Field("imgProgress", imgProgress);
    v.Field("scrollView", scrollView);
    v.Field("boxes", boxes);
    v.Field("selectGroupsmall", selectGroupsmall);
    v.Field("selectGroupBig", selectGroupBig);
    v.Field("objYiTiaoZhan", objYiTiaoZhan);
    v.Field("pageDis", pageDis);
}

void WeiMianZhanXuanBaPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroupsmall.Get()) g->SetIndex(0);
    if (SelectGroup* g = selectGroupBig.Get()) {
        g->SetIndex(0);
        g->callBack = CallBackFunctionWithInt(this, &WeiMianZhanXuanBaPanel::SelectBig);
    }
    for (plat::GameObject* b : {boxTiaoZhan.Get(), btnRank.Get(), btnTip.Get(), btnVS.Get(), btnRankBenFu.Get(), boxLeft.Get(), boxRight.Get()})
        BindClick(b, "BtnClick", &WeiMianZhanXuanBaPanel::BtnClick);
    if (EndlessScrollView* list = scrollView.Get()) {
        // Both spring callbacks are in place before ShowView, which may start a spring itself on
        // its first run.
        list->SetSpringOnStarted(RefCallback(this, &WeiMianZhanXuanBaPanel::SpringOnStarted));
        list->SetSpringOnFinished(RefCallback(this, &WeiMianZhanXuanBaPanel::SpringOnFinished));
    }
    ShowView();
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanXuanBaPanel::ShowView));
    listeners_.Add(WeiMianZhanModel::kPdBattle, RefCallback(this, &WeiMianZhanXuanBaPanel::BattleData));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &WeiMianZhanXuanBaPanel::OnPanelClose));
}

void WeiMianZhanXuanBaPanel::OnDestroyed() {
    // The listeners go first, so no event can call into the panel while it is torn down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// The last opponent's position: the list may hold fewer than ten.
int WeiMianZhanXuanBaPanel::Last() const {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // An empty list gives 0, not -1, so on page 0 the right arrow is hidden as on a single page.
    return m && !m->data.roles.empty() ? int(m->data.roles.size()) - 1 : 0;
}

void WeiMianZhanXuanBaPanel::ShowView(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    const WeiMianZhanData& d = m->data;
    const int used = kPerDay - d.battleTime;
    EndlessScrollView* list = scrollView.Get();
    if (list) {
        plat::UIPanel* clip = list->panel.Get();
        // The scroll offset is read before Remove and put back after Init; otherwise a refresh
        // would lose the player's place.
        const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
        list->Remove();
        for (const auto& role : d.roles) list->AddChild(kBar, role);
        list->Init();
        list->MoveToOffset(offset);
    }
    // Finds the first opponent without a score today: scores 30, 20, 0, 0 give 2. When none is 0,
    // the last opponent is taken.
    int first = -1;
    for (size_t i = 0; i < d.jifens.size() && first < 0; ++i)
        if (d.jifens[i] == 0) first = int(i);
    if (first < 0) first = Last();
    int today = 0;
    // Today's total is the sum over the opponents, and d.jifen is added on top: 30 + 20 with a
    // jifen of 100 shows 50 and 150.
    for (int32_t j : d.jifens) today += j;
    ScreenKit::Text(txtTodayJiFen, std::to_string(today));
    ScreenKit::Text(txtJiFen, std::to_string(today + d.jifen));
    ScreenKit::Text(txtChallengeTime, std::to_string(used) + "/20");
    ScreenKit::Text(txtChallengeTime1, std::to_string(used));
    for (size_t b = 0; b < boxes.size(); ++b)
        if (WeiMianZhanXuanBaBox* box = boxes[b].Get()) box->Create(int(b) + 1);
    // The bar is full at three challenges, the number the last box needs: 2 used gives about 0.67,
    // and the clamp holds 5 used at 1.
    if (plat::UISprite* fill = imgProgress.Get()) fill->SetType(plat::SpriteType::Filled), fill->SetFillAmount(std::clamp(float(used) / 3.0f, 0.0f, 1.0f));
    ScreenKit::Text(txtProgress, std::to_string(used) + "/3");
    const std::vector<WeiMianZhanXuanBaBar*> rows = Rows(list);
    // The first pass alone moves the board to the opponent found above, and SpringOnFinished then
    // sets up the page it lands on. Position 0 needs no spring, so that callback cannot be relied
    // on and the arrows and first bar are set here.
    if (ifStart) {
        if (first != 0) {
            if (list) list->SpringToIndex(first, kSpring);
        } else {
            ScreenKit::Show(boxLeft, false);
            ScreenKit::Show(boxRight, Last() > 0);
            if (!rows.empty()) {
                rows.front()->PlayAnim();
                rows.front()->ShowLight();
            }
        }
        for (WeiMianZhanXuanBaBar* r : rows) r->ResetAnim();
        ifStart = false;
    } else {
        // On later refreshes the bars are newly filled, so the current page is put straight into
        // its finished state without moving the board.
        for (WeiMianZhanXuanBaBar* r : rows)
            if (r->index == nowIndex) r->FinishAnim();
    }
    // Marks the opponents beaten for a score above 0; the loop stops at the shorter of the two
    // lists.
    for (size_t k = 0; k < objYiTiaoZhan.size() && k < d.jifens.size(); ++k) ScreenKit::Show(objYiTiaoZhan[k], d.jifens[k] > 0);
}

// While this flag is set, the arrows and the challenge button do nothing, since nowIndex still
// names the page being left.
void WeiMianZhanXuanBaPanel::SpringOnStarted(const EventParam&) { spring = true; }

void WeiMianZhanXuanBaPanel::SpringOnFinished(const EventParam&) {
    spring = false;
    const std::vector<WeiMianZhanXuanBaBar*> rows = Rows(scrollView.Get());
    plat::GameObject* area = boxTiaoZhan.Get();
    if (rows.empty() || !area) return;
    WeiMianZhanXuanBaBar* nearest = nullptr;
    // Looks for the bar closest to boxTiaoZhan in x and y, ignoring depth. With bars at distances
    // 1.2, 0.1 and 1.3 the second wins; on a tie the earlier one stays.
    float best = 999999;
    const plat::Vec3 at = area->WorldPosition();
    for (WeiMianZhanXuanBaBar* r : rows) {
        const plat::Vec3 p = r->gameObject()->WorldPosition();
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d < best) best = d, nearest = r;
    }
    if (!nearest) return;
    nearest->ShowLight();
    nowIndex = nearest->index;
    // The entrance plays only when the page has changed, so a drag that falls back to the same
    // page does not repeat it. The others are reset first, ready for their next turn.
    if (nowIndex != lastIndex) {
        for (WeiMianZhanXuanBaBar* r : rows) r->ResetAnim();
        nearest->PlayAnim();
    }
    if (SelectGroup* g = selectGroupsmall.Get()) g->SetIndex(nowIndex);
    if (SelectGroup* g = selectGroupBig.Get()) g->SetIndex(nowIndex);
    Arrows();
    // Updated last, because the comparison above needs the page from the previous spring.
    lastIndex = nowIndex;
}

void WeiMianZhanXuanBaPanel::Arrows() {
    ScreenKit::Show(boxLeft, nowIndex != 0);
    // With ten opponents Last() is 9, so page 0 hides the left arrow and page 9 the right one.
    ScreenKit::Show(boxRight, nowIndex != Last());
}

void WeiMianZhanXuanBaPanel::SelectBig(int index) {
    if (EndlessScrollView* list = scrollView.Get()) list->SpringToIndex(index, kSpring);
}

void WeiMianZhanXuanBaPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    EndlessScrollView* list = scrollView.Get();
    if (btn == boxLeft.Get() || btn == boxRight.Get()) {
        if (spring || !list) return;
        // Left is a negative step and right a positive one: a pageDis of 800 springs by -800 or
        // 800.
        list->SpringOffset({btn == boxLeft.Get() ? -float(pageDis) : float(pageDis), 0}, kSpring);
        return;
    }
    if (btn == btnRank.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanRankingPanel));
    if (btn == btnRankBenFu.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanBenFuRankPanel));
    if (btn == btnTip.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanTipPanel));
    if (btn == btnVS.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanXuanBaVSPanel));
    if (btn != boxTiaoZhan.Get()) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    // The daily limit is tested before the spring flag and the time window, so a player without
    // attempts gets that tip in any case.
    if (m->data.battleTime < 1) return ScreenKit::Tip("今日挑战已达上限，请明天再来。");
    if (spring) return;
    const int64_t now = DataPool::ServerNow();
    // Both times are offsets from day1Time and both ends are excluded: with 1000, 100 and 200,
    // challenges run from 1101 to 1199.
    if (!(now > m->day1Time + m->startTime1 && now < m->day1Time + m->endTime1)) return ScreenKit::Tip("不在选拔期内");
    // the centred page can be past the list when the server sent fewer opponents
    if (nowIndex < 0 || size_t(nowIndex) >= m->data.roles.size()) {
        plat::Log::Error("位面战 board: no opponent at position " + std::to_string(nowIndex) + " of " +
                         std::to_string(m->data.roles.size()));
        return;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    if (auto* challenge = go ? go->GetComponent<WeiMianZhanTiaoZhanPanel>() : nullptr) challenge->Create(m->data.roles[size_t(nowIndex)]);
}

// Only remembers that a battle took place; the page is turned when the challenge panel closes.
void WeiMianZhanXuanBaPanel::BattleData(const EventParam&) { battled = true; }

void WeiMianZhanXuanBaPanel::OnPanelClose(const EventParam& closed) {
    const auto* ref = std::any_cast<plat::ObjRef>(&closed);
    plat::GameObject* go = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
    // Other panels closing leave battled as it is, so the page turn still waits for the challenge
    // panel.
    if (!go || !go->GetComponent<WeiMianZhanTiaoZhanPanel>()) return;
    // Reuses the right arrow's path, so a running spring blocks this move too. The flag is cleared
    // either way, and closing the panel later without a battle stays on the page.
    if (battled) BtnClick(boxRight.Get());
    battled = false;
}
