/*
 * Hosts the two kinds of pick and turns the player's choice into one delayed request. ShowView
 * activates the component that fits the run's state and rebuilds the row; that component reports
 * the shown hero into templateId. A press on the choose button freezes state and id in pending and
 * starts the animation, and SendPktLateTime sends the pick after waitFlyEftTime if the run has not
 * moved on. The next state message redraws the panel through the bus.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuShiPanel.h"

#include <algorithm>

#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChang3Xuan1Component.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuChiCell.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/lists/EndlessScrollView.h"

using T = KuangYeZhanChangTraits;

namespace {
constexpr const char* kCell = "UI/KuangYeZhanChangPanel/KuangYeZhanChangChuShiPanel/KuangYeZhanChangChuShiCell";

bool IsFreePick(int32_t s) { return s >= ZhanChangState::QUANXUAN_1 && s <= ZhanChangState::QUANXUAN_3; }
} // namespace

void KuangYeZhanChangChuShiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("kuangYeZhanChang3Xuan1Component", kuangYeZhanChang3Xuan1Component);
    v.Field("kuangYeZhanChangQuanXuanComponent", kuangYeZhanChangQuanXuanComponent);
    v.Field("scrollViewHero", scrollViewHero);
    v.Field("btnLeave", btnLeave);
    v.Field("btnChoose", btnChoose);
    v.Field("waitTime", waitTime);
    v.Field("waitFlyEftTime", waitFlyEftTime);
}

void KuangYeZhanChangChuShiPanel::Start() {
    BasePanel::Start();
    plat::Ref<KuangYeZhanChangChuShiPanel> self(this);
    auto report = [self](int id) {
        if (auto* p = self.Get()) p->OnSelectHero(id);
    };
    // The callbacks are set before the ShowView below, because the draft component reports its
    // first offer while it draws; set later, templateId would stay -1 until the next selection.
    if (auto* c = kuangYeZhanChang3Xuan1Component.Get()) c->callback = report;
    if (auto* c = kuangYeZhanChangQuanXuanComponent.Get()) c->callback = report;
    for (plat::GameObject* b : {btnChoose.Get(), btnLeave.Get()})
        if (b) BindClick(b, "BtnClick", &KuangYeZhanChangChuShiPanel::BtnClick);
    listeners_.Add(T::kPd, RefCallback(this, &KuangYeZhanChangChuShiPanel::ShowView));
    ShowView();
}

void KuangYeZhanChangChuShiPanel::OnDestroyed() {
    listeners_.RemoveAll();
    Cancel();
    if (pending) plat::Log::Info("battlefield: the pick panel closed before its pick went out; nothing sent");
    pending.reset();
    BasePanel::OnDestroyed();
}

void KuangYeZhanChangChuShiPanel::Cancel() {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->RemoveTimeEvent(TimeLineCall(this, &KuangYeZhanChangChuShiPanel::SendPktLateTime));
}

void KuangYeZhanChangChuShiPanel::ShowView(const EventParam&) {
    const T::Model* m = T::GetModel();
    if (!m) return;
    const int32_t state = m->nowState;
    // BtnClick hid the button at the last press; a redraw brings it back for the next pick.
    ScreenKit::Show(btnChoose, true);
    auto* draft = kuangYeZhanChang3Xuan1Component.Get();
    auto* free = kuangYeZhanChangQuanXuanComponent.Get();
    if (IsFreePick(state)) {
        if (draft) draft->gameObject()->SetActive(false);
        if (free) {
            free->gameObject()->SetActive(true);
            free->ShowView();
        }
    } else if (ZhanChangState::IsChuShi(state)) {
        if (free) free->gameObject()->SetActive(false);
        if (draft) {
            draft->gameObject()->SetActive(true);
            draft->ShowView();
        }
    }
    ScreenKit::Show(btnLeave, state != ZhanChangState::QUANXUAN_3);
    if (m->heros.size() == size_t(kFullRun) && state != ZhanChangState::QUANXUAN_3)
        ScreenKit::Open(PANEL_ID::KuangYeZhanChangChuShiConfirmPanel);

    EndlessScrollView* row = scrollViewHero.Get();
    if (!row) return;
    row->Remove();
    // The row has at least 7 cells: 3 heroes give 3 filled and 4 empty ones, and 9 heroes give 9
    // cells.
    const size_t cells = std::max(size_t(kRowCells), m->heros.size());
    for (size_t i = 0; i < cells; ++i)
        row->AddChild(kCell, KuangYeZhanChangChuChiCell::Data(i < m->heros.size() ? m->heros[i] : nullptr));
    // Up to 6 heroes the row is laid out by Init; from 7 on it is moved to its end, where the last
    // heroes of the list are.
    if (m->heros.size() <= 6)
        row->Init();
    else
        row->MoveToEnd();
}

void KuangYeZhanChangChuShiPanel::OnSelectHero(int id) { templateId = id; }

void KuangYeZhanChangChuShiPanel::ClickCloseBg(plat::GameObject*) { ScreenKit::Open(T::kLeave); }

void KuangYeZhanChangChuShiPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnLeave.Get()) {
        ScreenKit::Close(T::kHub);
        ScreenKit::Close(panelId);
        return;
    }
    if (btn != btnChoose.Get()) return;
    const T::Model* m = T::GetModel();
    // A pick still waiting for its timer blocks another, so one press sends at most one packet.
    if (!m || pending) return;
    // With no candidate the id would be -1; the server has nothing to take.
    if (templateId <= 0) {
        plat::Log::Error("battlefield: no hero selected in state " + std::to_string(m->nowState) + "; nothing sent");
        return;
    }
    ScreenKit::Show(btnChoose, false);
    if (IsFreePick(m->nowState)) {
        if (auto* c = kuangYeZhanChangQuanXuanComponent.Get()) c->Choose();
    } else if (auto* c = kuangYeZhanChang3Xuan1Component.Get()) {
        c->Choose();
    }
    // The id is copied because a redraw during the wait makes the draft component report its first
    // offer and overwrite templateId.
    pending = Pick{m->nowState, templateId};
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &KuangYeZhanChangChuShiPanel::SendPktLateTime), waitFlyEftTime, {}, gameObject());
}

void KuangYeZhanChangChuShiPanel::SendPktLateTime(const EventParam&) {
    Cancel();
    if (!pending) return;
    const Pick pick = *pending;
    // Cleared before the state check, so a dropped pick does not block the next press.
    pending.reset();
    const T::Model* m = T::GetModel();
    // A pick made in CHUSHI_1 is dropped if the run has reached another state by now, since its id
    // belongs to the old offer.
    if (!m || m->nowState != pick.operate) {
        plat::Log::Info("battlefield: the run left state " + std::to_string(pick.operate) + " before the pick went out; dropped");
        return;
    }
    T::Packet pkt;
    pkt.operate = pick.operate;
    pkt.id = pick.id;
    ScreenKit::Send(pkt);
}
