/*
 * Plays the result of the last battle and then lets the player choose what comes next. ShowView
 * draws the progress gems, hides the newest one and sets timers that play an effect, bring the gem
 * back and finally unlock the choices through AnimFinish. The skip button cancels those timers and
 * goes straight to the same end state. With M set, the panel has a single choice that opens
 * another screen; otherwise the choice is sent to the server as an event id.
 */
#include "pvp/battlefield/panels/ZhanChangNextBattlePanel.h"

#include "battle/record/BattleModel.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnSkip", btnSkip);
    v.Field("groupWin", groupWin);
    v.Field("groupFail", groupFail);
    v.Field("twPriview", twPriview);
    v.Field("btnZhaoMu", btnZhaoMu);
    v.Field("btnJueXing", btnJueXing);
    v.Field("objYiJueXing", objYiJueXing);
    v.Field("btnZhuFu", btnZhuFu);
    v.Field("yijuexingRenderer", yijuexingRenderer);
    v.Field("imgProgress", imgProgress);
    v.Field("imgProgressFail", imgProgressFail);
    v.Field("anims", anims);
    v.Field("ta", ta);
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::Start() {
    BasePanel::Start();
    // ShowView locks the choices as well, so they stay locked whichever of Start and Create comes
    // first.
    SetChoices(false);
    using P = ZhanChangNextBattlePanelT;
    for (plat::GameObject* b : {btnZhaoMu.Get(), btnJueXing.Get(), btnZhuFu.Get(), btnSkip.Get()})
        if (b) BindClick(b, "BtnClick", &P::BtnClick);
    if (plat::TweenPosition* tab = twPriview.Get()) BindClick(tab->gameObject(), "BtnClick", &P::BtnClick);
}

// The flag and the buttons change together: the flag is what BtnClick tests, the buttons are what
// the player sees. With M set, only btnZhaoMu is touched.
template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::SetChoices(bool on) {
    choosing = on;
    ScreenKit::Clickable(btnZhaoMu.Get(), on);
    if (!M) {
        ScreenKit::Clickable(btnJueXing.Get(), on);
        ScreenKit::Clickable(btnZhuFu.Get(), on);
    }
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::Create(const BattleModel& battleModel) {
    winCamp = battleModel.winCamp == 1;
    ShowView();
}

// For callers that know only whether the battle was won and have no battle model.
template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::CreateByBol(bool bol) {
    winCamp = bol;
    ShowView();
}

// The gem of the battle just fought, from the list that matches the result. Null when index is -1
// or past the list, so callers must cope with having no gem.
template <class T, bool M>
plat::Ref<plat::GameObject> ZhanChangNextBattlePanelT<T, M>::Gem() const {
    const auto& list = winCamp ? imgProgress : imgProgressFail;
    if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)]) return nullptr;
    return list[size_t(index)]->gameObject();
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::ShowView() {
    // A second call would otherwise leave the timers of the first running beside the new ones.
    Cancel();
    SetChoices(false);
    ScreenKit::Show(btnSkip, true);
    ScreenKit::Show(groupWin, winCamp);
    ScreenKit::Show(groupFail, !winCamp);
    const typename T::Model* m = T::GetModel();
    if (!M) {
        // One hero still to awaken, or a null entry, keeps the button; if all are awake the
        // finished mark takes its place.
        bool allAwake = true;
        if (m)
            for (const auto& h : m->heros) allAwake = allAwake && h && h->juexing;
        ScreenKit::Show(objYiJueXing, allAwake);
        ScreenKit::Show(btnJueXing, !allAwake);
        if (allAwake) {
            if (plat::TweenAlpha* fade = ta.Get()) fade->PlayForward();
            plat::Renderer* r = yijuexingRenderer.Get();
            if (plat::Material* mat = r ? r->material() : nullptr) mat->SetFloat("_GrayPhase", 1);
        }
    }
    const ZhanChangUi::Gems gems = m ? ZhanChangUi::ShowGems(m->progressList, m->winLoseList, imgProgress, imgProgressFail)
                                     : ZhanChangUi::Gems{};
    // Losses fill their gems from the left, so the third loss is index 2; with no losses the index
    // is -1 and Gem finds nothing.
    index = winCamp ? gems.lastWinGem : gems.losses - 1;
    // Hidden only after ShowGems has drawn the row, so that the effect can seem to put the gem
    // there.
    ScreenKit::Show(Gem(), false);
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->AddTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::ShowEft), winCamp ? kWinEft : kLoseEft, {}, gameObject());
        tl->AddTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::AnimFinish), kAnimEnd, {}, gameObject());
    }
}

// The effect is placed under the gem's parent at the gem's own local position, so it covers the
// spot where the hidden gem will appear. The next step is timed from here and is set even without
// a gem.
template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::ShowEft(const EventParam&) {
    plat::GameObject* gem = Gem().Get();
    if (gem) {
        Tools::CreateSceneObject(winCamp ? kEftWin : kEftLose, gem->parent(), gem->localPosition(), {1, 1, 1});
        ++effectsMade;
    }
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::ShowEft2), kGemAfterEft, {}, gameObject());
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::ShowEft2(const EventParam&) {
    ScreenKit::Show(Gem(), true);
}

// The one place that unlocks the choices, reached by timer or by skip. It shows the gem itself, so
// a skip before ShowEft2 does not leave the newest gem hidden.
template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::AnimFinish(const EventParam&) {
    if (!M)
        if (plat::TweenAlpha* fade = ta.Get()) fade->Finish();
    ScreenKit::Show(btnSkip, false);
    SetChoices(true);
    ScreenKit::Show(Gem(), true);
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::Cancel() {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::ShowEft));
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::ShowEft2));
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangNextBattlePanelT::AnimFinish));
    }
}

template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnSkip.Get()) {
        // Timers go first; otherwise a late ShowEft would still play its effect over the finished
        // screen.
        Cancel();
        AnimFinish();
        for (auto& a : anims) {
            plat::SkeletonPlayer* player = a.Get();
            if (!player) continue;
            // The event copy's next-event panel fast-forwards only what has started.
            if (T::kEventCopy && !M && !player->gameObject()->activeSelf()) continue;
            // Players not yet started are switched on too, so that they also reach their last
            // pose. At a time scale of 1000, a two-second animation needs only 2 ms.
            player->gameObject()->SetActive(true);
            player->SetTimeScale(1000);
        }
        if (plat::TweenPosition* tab = twPriview.Get()) tab->Finish();
        return;
    }
    // Stands before the choosing test, so the preview can be opened while the animation is still
    // running.
    if (twPriview && btn == twPriview->gameObject()) {
        ScreenKit::Open(T::kPreview);
        return;
    }
    // Drops presses on the choices until AnimFinish has run.
    if (!choosing) return;
    if (M) {
        if (btn == btnZhaoMu.Get()) {
            ScreenKit::Close(panelId);
            ScreenKit::Open(T::kChuShi);
        }
        return;
    }
    // All three choices send the same operation and differ only in id; a button that is none of
    // them sends nothing. The panel does not close itself after sending.
    typename T::Packet pkt;
    pkt.operate = ZhanChangState::SHIJIAN;
    if (btn == btnZhaoMu.Get()) pkt.id = ZhanChangState::ZHAOMU;
    else if (btn == btnJueXing.Get()) pkt.id = ZhanChangState::JUEXING;
    else if (btn == btnZhuFu.Get()) pkt.id = ZhanChangState::BUFF;
    else return;
    ScreenKit::Send(pkt);
}

// Cancel comes first, as the three timers call methods on this object.
template <class T, bool M>
void ZhanChangNextBattlePanelT<T, M>::OnDestroyed() {
    Cancel();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

// The method bodies live in this source file, so each combination of traits and M in use needs its
// line here, or its methods will not link.
template class ZhanChangNextBattlePanelT<ZhanChangTraits>;
template class ZhanChangNextBattlePanelT<KuangYeZhanChangTraits>;
template class ZhanChangNextBattlePanelT<KuangYeZhanChangTraits, true>;
