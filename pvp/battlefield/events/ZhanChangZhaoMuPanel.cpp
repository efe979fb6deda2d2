/*
 * Drives the recruit screen from the offer to the request. ShowView deals the model's offered ids
 * onto the cards, a tapped card comes back through OnSelect, and the choose button opens the
 * result popup and sends the packet. Alongside this a timer reveals the skip button, which jumps
 * the entrance tweens to their end. The timer entry is keyed by object and method, so the same
 * pair must be used to add and to remove it.
 */
#include "pvp/battlefield/events/ZhanChangZhaoMuPanel.h"

#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangZhaoMuResultPanel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"

template <class T>
void ZhanChangZhaoMuPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells", cells);
    v.Field("btnChoose", btnChoose);
    v.Field("btnChaKan", btnChaKan);
    v.Field("twPriview", twPriview);
    v.Field("btnJump", btnJump);
    v.Field("groupEft", groupEft);
    v.Field("tweenAlpha1", tweenAlpha1);
    v.Field("tsbtnCloose", tsbtnCloose);
    v.Field("tweenPos1", tweenPos1);
    v.Field("tpCells", tpCells);
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::Start() {
    BasePanel::Start();
    ShowView();
    using P = ZhanChangZhaoMuPanelT;
    for (plat::GameObject* b : {btnChoose.Get(), btnChaKan.Get(), btnJump.Get()})
        if (b) BindClick(b, "BtnClick", &P::BtnClick);
    if (plat::TweenPosition* tw = twPriview.Get()) BindClick(tw->gameObject(), "BtnClick", &P::BtnClick);
    ScreenKit::Show(btnJump, false);
    // The skip button stays hidden for the first kJumpAfter seconds, 0.5, and OpenBtnJump then
    // brings it up.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &P::OpenBtnJump), kJumpAfter, {}, gameObject());
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::ShowView() {
    const typename T::Model* m = T::GetModel();
    const StaticDataPool* tables = StaticDataPool::instance;
    // Recruits are looked up in the general hero table, not the mode's.
    const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
    // A named local, because ids below is a reference and needs a live vector to bind to when
    // there is no model.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& ids = m ? m->nowSelectIds : none;
    plat::Ref<ZhanChangZhaoMuPanelT> self(this);
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell* cell = cells[i].Get();
        if (!cell) continue;
        // Cards beyond the offers get id 0 and are hidden silently: with three cards and two
        // offers, the third just disappears. An offered id without a hero row hides its card as
        // well, but is logged.
        const int32_t id = i < ids.size() ? ids[i] : 0;
        const StaticHeroVo* row = id && heroes ? heroes->GetStaticDataVo(id) : nullptr;
        if (i < ids.size() && !row) plat::Log::Error("battlefield: recruit offer " + std::to_string(id) + " has no hero row; card hidden");
        cell->gameObject()->SetActive(row != nullptr);
        if (!row) continue;
        // The callback holds a Ref and resolves it on each tap, so a panel that is already gone is
        // simply skipped.
        cell->Create(*row, [self](const StaticHeroVo& picked) {
            if (auto* p = self.Get()) p->OnSelect(picked);
        });
    }
    if (ids.size() > cells.size()) plat::Log::Error("battlefield: more recruit offers than cards; the rest are not shown");
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::OnSelect(const StaticHeroVo& row) {
    nowSelectVo = row;
    // Compares addresses, not hero ids. The row is the tapped card's own staticHeroVo passed
    // through by reference, so if the same hero is offered on two cards, only the tapped one opens
    // and all the others close. Passing a copy in here would close every card.
    for (auto& c : cells)
        if (Cell* cell = c.Get()) cell->ShowInfo(&cell->staticHeroVo == &row);
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnChoose.Get()) {
        if (!nowSelectVo) {
            ScreenKit::Tip("请选择一个伙伴");
            return;
        }
        // The popup is opened and filled before the packet goes out, so it already exists when the
        // answer arrives. The request is sent even if the popup could not be opened.
        plat::GameObject* popup = ScreenKit::Open(T::kZhaoMuResult);
        using Result = ZhanChangZhaoMuResultPanelT<T>;
        if (auto* r = popup ? popup->GetComponent<Result>() : nullptr) r->Create(*nowSelectVo);
        typename T::Packet pkt;
        pkt.operate = ZhanChangState::ZHAOMU;
        pkt.id = nowSelectVo->templeteId;
        ScreenKit::Send(pkt);
    } else if (!T::kEventCopy && btn == btnChaKan.Get()) {
        if (nowSelectVo) ZhanChangChaKanPanelT<T>::Open(*nowSelectVo);
    } else if (btn == btnJump.Get()) {
        ScreenKit::Show(btnJump, false);
        GetEndResult();
    } else if (twPriview && btn == twPriview->gameObject()) {
        ScreenKit::Open(T::kPreview);
    }
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::OpenBtnJump(const EventParam&) {
    ScreenKit::Show(btnJump, true);
    // Takes its own timer entry off, so the button is not brought up again after a skip has hidden
    // it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangZhaoMuPanelT::OpenBtnJump));
    // Without a last card tween there is no end to wait for, and the button stays up until it is
    // pressed.
    if (tpCells.empty() || !tpCells.back()) return;
    // The entrance ends with the last card; so does the skip button.
    plat::Ref<plat::GameObject> jump = btnJump;
    tpCells.back()->SetOnFinished([jump] { ScreenKit::Show(jump, false); }, plat::ObjRef(gameObject()));
    // If the last card arrived before this ran, its finished callback has nothing left to report,
    // so the button is hidden at once. A factor of 1 with the tween disabled is taken as finished.
    if (tpCells.back()->tweenFactor() >= 1 && !tpCells.back()->enabled()) ScreenKit::Show(btnJump, false);
}

// Puts everything where the entrance would have left it: cards are centred on x with their height
// kept, so one at (300, 120, 0) goes to (0, 120, 0), and then each tween is finished so that it
// does not go on moving its object.
template <class T>
void ZhanChangZhaoMuPanelT<T>::GetEndResult() {
    for (auto& c : cells)
        if (Cell* cell = c.Get()) {
            const plat::Vec3 p = cell->gameObject()->localPosition();
            cell->gameObject()->SetLocalPosition({0, p.y, 0});
        }
    for (auto& t : tpCells)
        if (plat::TweenPosition* tw = t.Get()) tw->Finish();
    if (plat::TweenAlpha* a = tweenAlpha1.Get()) a->Finish();
    if (plat::TweenScale* s = tsbtnCloose.Get()) {
        s->gameObject()->SetLocalScale({1, 1, 1});
        s->Finish();
    }
    if (plat::TweenPosition* p = tweenPos1.Get()) {
        p->gameObject()->SetLocalPosition(kPos1End);
        p->Finish();
    }
    ScreenKit::Show(groupEft, false);
    if (plat::TweenPosition* p = twPriview.Get()) p->Finish();
}

template <class T>
void ZhanChangZhaoMuPanelT<T>::OnDestroyed() {
    // The panel may close within the first half second, while the timer is still pending; the
    // entry would otherwise outlive the panel.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangZhaoMuPanelT::OpenBtnJump));
    BasePanel::OnDestroyed();
}

template class ZhanChangZhaoMuPanelT<ZhanChangTraits>;
template class ZhanChangZhaoMuPanelT<KuangYeZhanChangTraits>;
