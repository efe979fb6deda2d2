/*
 * Shows the bouts of one finals evening per tab, together with both camps' scores, and asks for
 * results while bouts are undecided. Every redraw of the bouts goes through ShowBiWu, whether set
 * off by bout news, camp data or a tab change; it sorts the model's bouts, rebuilds the rows and
 * brings the watch list up to date. Update takes the ranks that are due from that list and
 * requests them one by one, and a bout leaves the list at the first redraw that finds a winner.
 * Battle and panel-close events pass straight to the chain.
 */
#include "pvp/campwar/finals/ZhenYingZhanJueZhanPanel.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingEmailPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "social/mail/EmailVo.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"
#include "core/DataPool.h"

void ZhenYingZhanJueZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLog", btnLog);
    v.Field("yazhuPoint", yazhuPoint);
    v.Field("txtZhenYing1", txtZhenYing1);
    v.Field("txtZhenYing2", txtZhenYing2);
    v.Field("txtShiLi1", txtShiLi1);
    v.Field("txtShiLi2", txtShiLi2);
    v.Field("txtJiFen1", txtJiFen1);
    v.Field("txtJiFen2", txtJiFen2);
    v.Field("selectGroup", selectGroup);
    v.Field("scrollView", scrollView);
}

std::pair<int32_t, int32_t> ZhenYingZhanJueZhanPanel::RangeOf(int tab) {
    static constexpr std::pair<int32_t, int32_t> kRanges[] = {{41, 25}, {24, 6}, {5, 1}};
    // Any other tab gets the empty range 0 to 1, which no rank can satisfy, as it would have to be
    // at most 0 and at least 1.
    return tab >= 1 && tab <= 3 ? kRanges[tab - 1] : std::pair<int32_t, int32_t>{0, 1};
}

// Days before the first evening open on its tab, and days after the last stay on the third: day 5
// gives 1, day 9 gives 3.
int ZhenYingZhanJueZhanPanel::TabOfDay(int32_t day) { return day < 7 ? 1 : day == 7 ? 2 : 3; }

void ZhenYingZhanJueZhanPanel::Start() {
    BasePanel::Start();
    ScreenKit::Show(yazhuPoint, false);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // Set before the group is told, so the first ShowBiWu below draws the right tab whether or not
    // SetIndex calls back.
    nowIndex = TabOfDay(m ? m->zhenYingData.day : 0);
    BindClick(btnLog.Get(), "BtnClick", &ZhenYingZhanJueZhanPanel::BtnClick);
    if (SelectGroup* group = selectGroup.Get()) {
        group->callBack = CallBackFunctionWithInt(this, &ZhenYingZhanJueZhanPanel::OnChangeDay);
        group->SetIndex(nowIndex);
    }
    listeners_.Add(ZhenYingModel::kPdBiWu, RefCallback(this, &ZhenYingZhanJueZhanPanel::ShowBiWu));
    listeners_.Add(ZhenYingModel::kPdData, RefCallback(this, &ZhenYingZhanJueZhanPanel::ShowBiWu));
    listeners_.Add(ZhenYingModel::kPdEmail, RefCallback(this, &ZhenYingZhanJueZhanPanel::ShowEmail));
    listeners_.Add(ZhenYingModel::kPdBattle, RefCallback(this, &ZhenYingZhanJueZhanPanel::ShowBattle));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &ZhenYingZhanJueZhanPanel::AddBattlePlayIndex));
    for (int operate : {ZhenYingBiWuPacket::GETALLDATA, ZhenYingBiWuPacket::GETZHENYINGDATA}) {
        ZhenYingBiWuPacket ask(operate);
        ScreenKit::Send(ask);
    }
    ZhenYingEmailPacket mails;
    mails.operate = ZhenYingEmailPacket::GETALLDATA;
    ScreenKit::Send(mails);
    ShowBiWu();
    ShowEmail();
}

void ZhenYingZhanJueZhanPanel::OnDestroyed() {
    listeners_.RemoveAll();
    chain.Stop();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanJueZhanPanel::ShowCamps() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    // Both tags follow from this one test; a player without baoming is shown on neither side, so
    // both stay blank.
    const bool ownFirst = d.camp == d.camp1;
    ScreenKit::Text(txtShiLi1, !d.baoming ? "" : ownFirst ? "（我方）" : "（敌方）");
    ScreenKit::Text(txtShiLi2, !d.baoming ? "" : ownFirst ? "（敌方）" : "（我方）");
    const StaticZhenYingListVo* c1 = ZhenYingZhanUi::Camp(d.camp1);
    const StaticZhenYingListVo* c2 = ZhenYingZhanUi::Camp(d.camp2);
    ScreenKit::Text(txtZhenYing1, c1 ? c1->name : std::string());
    ScreenKit::Text(txtZhenYing2, c2 ? c2->name : std::string());
    ScreenKit::Text(txtJiFen1, std::to_string(d.juesaiCamp1Jifen));
    ScreenKit::Text(txtJiFen2, std::to_string(d.juesaiCamp2Jifen));
    // The side tags sit against the camp names whatever their length.
    plat::UILabel* name1 = txtZhenYing1.Get();
    plat::UILabel* tag1 = txtShiLi1.Get();
    if (name1 && tag1) {
        name1->printedSize(); // lays the text out: a freely sized label takes its width now
        const plat::Vec3 p = name1->gameObject()->localPosition();
        // With the name at x -300 and 120 wide, the tag lands at -300 + 120 + 9 = -171.
        tag1->gameObject()->SetLocalPosition({p.x + float(name1->width()) + 9, p.y, 0});
    }
    plat::UILabel* name2 = txtZhenYing2.Get();
    plat::UILabel* tag2 = txtShiLi2.Get();
    // On this side the tag stays put and the name is placed 9 units to its left, so no width is
    // needed.
    if (name2 && tag2) {
        const plat::Vec3 p = tag2->gameObject()->localPosition();
        name2->gameObject()->SetLocalPosition({p.x - 9, p.y, 0});
    }
}

void ZhenYingZhanJueZhanPanel::ShowBiWu(const EventParam&) {
    Dispatch("ShowBiWu", [&] {
        ZhenYingModel* m = ZhenYingZhanUi::Model();
        if (!m) return;
        ShowCamps();
        const auto [high, low] = RangeOf(nowIndex);
        EndlessScrollView* list = scrollView.Get();
        // Read before the rows are removed, so that the same spot can be restored after the
        // rebuild.
        const plat::Vec2 offset = list && list->panel ? list->panel->clipOffset() : plat::Vec2{};
        if (list) list->Remove();
        // In place: every later reader of the model sees the bouts highest first.
        std::stable_sort(m->biwuList.begin(), m->biwuList.end(), [](const auto& a, const auto& b) { return a->rank > b->rank; });
        // Goes over all evenings, not just the open tab, so results of bouts on other tabs are
        // asked for as well.
        for (const auto& b : m->biwuList) {
            const bool open = !b->roleId1.empty() && !b->roleId2.empty() && b->winId.empty();
            // A bout already under way when first drawn is asked for too: without it its result
            // would never come while the board is open.
            if (open) biwuVos.Watch(b->rank, ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(b->rank, 4));
            else biwuVos.Forget(b->rank);
            // The row's Create casts its data to int32_t exactly, so the rank has to go in as that
            // type.
            if (list && b->rank <= high && b->rank >= low) list->AddChild(kBarPath, int32_t(b->rank));
        }
        if (!list) return;
        // News from the server keeps the player's scroll position; a change of tab, or a model
        // with no bouts, goes through Init instead.
        if (!ifScroll && !m->biwuList.empty()) list->MoveToOffset(offset);
        else list->Init();
    });
}

void ZhenYingZhanJueZhanPanel::OnChangeDay(int index) {
    ifScroll = true;
    nowIndex = index;
    ShowBiWu();
    ifScroll = false;
}

void ZhenYingZhanJueZhanPanel::Update() {
    BasePanel::Update();
    if (biwuVos.Empty()) return;
    for (int32_t rank : biwuVos.Due(DataPool::ServerNow())) {
        ZhenYingBiWuPacket ask(ZhenYingBiWuPacket::GETONEDATA);
        ask.rank = rank;
        ScreenKit::Send(ask);
    }
}

void ZhenYingZhanJueZhanPanel::ShowEmail(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    bool unclaimed = false;
    // One mail with a reward not yet taken is enough for the dot; without a model it stays hidden.
    if (m)
        for (const auto& mail : m->zhenYingEmailData.cells)
            if (!mail->reward.empty() && !mail->getReward) unclaimed = true;
    ScreenKit::Show(yazhuPoint, unclaimed);
}

void ZhenYingZhanJueZhanPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnLog.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanYaZhuInfoPanel);
}

void ZhenYingZhanJueZhanPanel::ShowBattle(const EventParam& e) { chain.ShowBattle(e); }

void ZhenYingZhanJueZhanPanel::AddBattlePlayIndex(const EventParam& closed) { chain.AddBattlePlayIndex(closed); }
