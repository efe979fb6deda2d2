/*
 * Runs the finals board for either the current or the previous season, as chosen by Create before
 * Start. Start registers the listeners and sends the requests; each answer goes through ShowNow or
 * ShowLog, which fill modelVos, and both end in ShowBiWu, which rebuilds the bars of the selected
 * tab. ShowBiWu also decides which bouts are polled, and Update sends those polls when they fall
 * due. Replays are passed to the chain, which is told of closed panels too.
 */
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"
#include "core/DataPool.h"

void WeiMianZhanJueZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLog", btnLog);
    v.Field("yazhuPoint", yazhuPoint);
    v.Field("btnInfo", btnInfo);
    v.Field("tabs", tabs);
    v.Field("txtJiFen1", txtJiFen1);
    v.Field("txtJiFen2", txtJiFen2);
    v.Field("selectGroup", selectGroup);
    v.Field("scrollView", scrollView);
}

// The fallback pair has its high end below its low end, so no bout number can satisfy both tests
// in ShowBiWu and the list stays empty. Tab 3, by contrast, takes bouts 20 down to 16.
std::pair<int32_t, int32_t> WeiMianZhanJueZhanPanel::RangeOf(int tab) {
    static constexpr std::pair<int32_t, int32_t> kRanges[] = {{32, 27}, {26, 21}, {20, 16}, {15, 11}, {10, 6}, {5, 1}};
    return tab >= 1 && tab <= 6 ? kRanges[tab - 1] : std::pair<int32_t, int32_t>{0, 1};
}

int WeiMianZhanJueZhanPanel::TabOfDay(int32_t day) { return day >= 21 && day <= 25 ? int(day) - 19 : 1; }

void WeiMianZhanJueZhanPanel::Create(bool now) { ifNow = now; }

void WeiMianZhanJueZhanPanel::Start() {
    BasePanel::Start();
    // Hidden until ShowEmail at the end of Start decides from the mails already in the model.
    ScreenKit::Show(yazhuPoint, false);
    for (plat::GameObject* b : {btnLog.Get(), btnInfo.Get()}) BindClick(b, "BtnClick", &WeiMianZhanJueZhanPanel::BtnClick);
    SelectGroup* group = selectGroup.Get();
    if (group) {
        group->callBack = CallBackFunctionWithInt(this, &WeiMianZhanJueZhanPanel::OnChangeDay);
        group->SetIndex(nowIndex);
    }
    // Replay and panel-close events matter for both seasons. The data listeners added below differ
    // by season.
    listeners_.Add(WeiMianZhanModel::kPdBattle, RefCallback(this, &WeiMianZhanJueZhanPanel::ShowBattle));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &WeiMianZhanJueZhanPanel::AddBattlePlayIndex));
    ScreenKit::Show(tabs, false);
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (ifNow) {
        WeiMianZhanUi::AskSeason();
        // Paints what the model already holds. The listeners registered next repaint the board as
        // new data arrives.
        ShowNow();
        listeners_.Add(WeiMianZhanModel::kPdBiWu, RefCallback(this, &WeiMianZhanJueZhanPanel::ShowNow));
        listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanJueZhanPanel::ShowNow));
        listeners_.Add(WeiMianZhanModel::kPdEmail, RefCallback(this, &WeiMianZhanJueZhanPanel::ShowEmail));
        // The running evening's tab is marked now; its bouts follow with the answers.
        nowIndex = TabOfDay(m ? m->data.day : 0);
        if (group) group->SetIndex(nowIndex);
    } else {
        WeiMianZhanMingRenTangPacket log;
        log.operate = WeiMianZhanMingRenTangPacket::GET_DATA;
        // The previous season is the current index less one, so index 5 asks for record 4.
        log.index = (m ? m->data.index : 0) - 1;
        ScreenKit::Send(log);
        listeners_.Add(WeiMianZhanModel::kPdMingRenTang, RefCallback(this, &WeiMianZhanJueZhanPanel::ShowLog));
    }
    ScreenKit::Show(btnLog, true);
    ShowEmail();
}

void WeiMianZhanJueZhanPanel::OnDestroyed() {
    // The listeners go before the base class tears down, so no later event is delivered to a
    // destroyed panel.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanJueZhanPanel::ShowNow(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // The list is copied, so sorting it leaves the model's own order alone, and the shared
    // pointers keep the bouts alive while the panel holds them.
    modelVos = m ? m->biwuList : decltype(modelVos){};
    ShowBiWu();
}

void WeiMianZhanJueZhanPanel::ShowLog(const EventParam&) {
    WeiMianZhanModel* m = WeiMianZhanUi::Model();
    modelVos = m ? m->mingRenTang.GetMingRenTangBiWuVo() : decltype(modelVos){};
    ShowBiWu();
}

void WeiMianZhanJueZhanPanel::ShowBiWu() {
    Dispatch("ShowBiWu", [&] {
        const WeiMianZhanModel* m = WeiMianZhanUi::Model();
        ScreenKit::Show(tabs, true);
        if (m) {
            ScreenKit::Text(txtJiFen1, std::to_string(ifNow ? m->data.jifen1 : m->mingRenTang.jifen1));
            ScreenKit::Text(txtJiFen2, std::to_string(ifNow ? m->data.jifen2 : m->mingRenTang.jifen2));
        }
        const auto [high, low] = RangeOf(nowIndex);
        EndlessScrollView* list = scrollView.Get();
        // The scroll position must be read before Remove empties the list. It is restored below,
        // so a refresh does not move the board under the player.
        const plat::Vec2 offset = list && list->panel ? list->panel->clipOffset() : plat::Vec2{};
        if (list) list->Remove();
        // The highest bout number comes first, and equal numbers keep their incoming order.
        std::stable_sort(modelVos.begin(), modelVos.end(), [](const auto& a, const auto& b) { return a->rank > b->rank; });
        for (const auto& b : modelVos) {
            // A bout with an empty side is never polled, nor is one that already has a winner.
            const bool open = !b->roleId1.empty() && !b->roleId2.empty() && b->winId.empty();
            // Every undecided bout is polled from a second after its start, also one already
            // running when first seen: its record would otherwise stay stale on the board.
            if (ifNow && open && m) biwuVos.Watch(b->rank, WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, b->rank, 4));
            else biwuVos.Forget(b->rank);
            // The loop walks all bouts, so polling also covers evenings not on screen. Only those
            // within the selected tab's range get a bar.
            if (list && b->rank <= high && b->rank >= low) list->AddChild(kBarPath, BarArgs{b->rank, ifNow});
        }
        if (!list) return;
        // A refresh returns to the saved position, while a change of tab or an empty board starts
        // the list afresh.
        if (!modelVos.empty() && !ifScroll) list->MoveToOffset(offset);
        else list->Init();
    });
}

void WeiMianZhanJueZhanPanel::OnChangeDay(int index) {
    // Raised just for this one rebuild, because the old tab's scroll position means nothing in the
    // new tab.
    ifScroll = true;
    nowIndex = index;
    ShowBiWu();
    ifScroll = false;
}

void WeiMianZhanJueZhanPanel::Update() {
    BasePanel::Update();
    if (!ifNow || biwuVos.Empty()) return;
    // Sends one request per due bout. ShowBiWu takes a bout off the watch once its winner is
    // known, which ends its polling.
    for (int32_t rank : biwuVos.Due(DataPool::ServerNow())) {
        WeiMianZhanBiWuPacket ask;
        ask.operate = WeiMianZhanBiWuPacket::GETONEDATA;
        ask.rank = rank;
        ScreenKit::Send(ask);
    }
}

void WeiMianZhanJueZhanPanel::ShowEmail(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // Without a model the marker is hidden.
    ScreenKit::Show(yazhuPoint, m && m->weiMianEmailData.HasReward());
}

void WeiMianZhanJueZhanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnInfo.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanInfoPanel));
    if (btn != btnLog.Get()) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
    auto* mails = go ? go->GetComponent<WeiMianZhanYaZhuInfoPanel>() : nullptr;
    // Opened from the previous season's board, the mail panel has its groupTongJi hidden.
    if (mails && !ifNow) ScreenKit::Show(mails->groupTongJi, false);
}

void WeiMianZhanJueZhanPanel::ShowBattle(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    // The received battle goes to the chain first, and then the season state is requested again.
    chain.ShowBattle(m->weiMianBattle);
    WeiMianZhanDataPacket state;
    ScreenKit::Send(state);
}

// Every panel-close event arrives here, and the chain itself decides what to do with it.
void WeiMianZhanJueZhanPanel::AddBattlePlayIndex(const EventParam& closed) { chain.AddBattlePlayIndex(closed); }
