/*
 * Runs the opening draft as a cycle of redraw, select, confirm and send. Each kPd event runs
 * ShowView, which rebuilds the offers from the model and selects the first one. A selection
 * changes nowHero at once, while the details follow after a fade timed by TimeLine. Pressing
 * choose stores the pick in `pending`, locks the slots and starts the effects; SendPktLateTime
 * later sends the pick or drops it. Delayed calls are named by panel and method, which is how
 * Cancel takes them off the TimeLine.
 */
#include "pvp/battlefield/events/ZhanChangChuShiPanel.h"

#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangDraftSteps.h"
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "ui/widgets/SelectGroup.h"

using T = ZhanChangTraits;

void ZhanChangChuShiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLeave", btnLeave);
    v.Field("btnChoose", btnChoose);
    v.Field("selectHero", selectHero);
    v.Field("tsHero", tsHero);
    v.Field("tsHeroParent", tsHeroParent);
    v.Field("skill", skill);
    v.Field("imgType", imgType);
    v.Field("imgZhongZu", imgZhongZu);
    v.Field("txtDuty", txtDuty);
    v.Field("txtName", txtName);
    v.Field("heroIcons", heroIcons);
    v.Field("objXuanZeZhong", objXuanZeZhong);
    v.Field("tsShowAlpha", tsShowAlpha);
    v.Field("tsShowPos", tsShowPos);
    v.Field("aniSprits", aniSprits);
    v.Field("waitTime", waitTime);
    v.Field("waitFlyEftTime", waitFlyEftTime);
}

void ZhanChangChuShiPanel::Start() {
    BasePanel::Start();
    // The callback reaches the panel through a Ref and tests it, so a call that finds no panel
    // does nothing.
    plat::Ref<ZhanChangChuShiPanel> self(this);
    if (SelectGroup* g = selectHero.Get())
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (auto* p = self.Get()) p->OnSelectHero(i);
        });
    for (plat::GameObject* b : {btnChoose.Get(), btnLeave.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangChuShiPanel::BtnClick);
    if (plat::UISprite* s = imgType.Get()) BindClick(s->gameObject(), "BtnClick", &ZhanChangChuShiPanel::BtnClick);
    if (plat::UITexture* t = imgZhongZu.Get()) BindClick(t->gameObject(), "BtnClick", &ZhanChangChuShiPanel::BtnClick);
    listeners_.Add(T::kPd, RefCallback(this, &ZhanChangChuShiPanel::ShowView));
    // The first draw uses whatever the model holds now instead of waiting for an event.
    ShowView();
}

void ZhanChangChuShiPanel::OnDestroyed() {
    // Listeners and timers go first, so neither can call into the panel during the rest of the
    // teardown. A pick still waiting is given up, not sent early.
    listeners_.RemoveAll();
    Cancel();
    if (pending) plat::Log::Info("battlefield: the draft closed before its pick went out; nothing sent");
    pending.reset();
    BasePanel::OnDestroyed();
}

// Covers the three delayed calls this panel schedules, including the fade-in that FadeOutDetails
// adds on its behalf. A new delayed method needs a line here too.
void ZhanChangChuShiPanel::Cancel() {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::SendPktLateTime));
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::TheShowTweenPlay));
        tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::PlayChooseAnim2));
    }
}

// A full redraw from the model. It also gives back the choose button and the slot taps that
// BtnClick took away, so the next event after a pick makes the draft usable again.
void ZhanChangChuShiPanel::ShowView(const EventParam&) {
    const T::Model* m = T::GetModel();
    ZhanChangDraftSteps::SetSlotsEnabled(selectHero.Get(), true);
    ScreenKit::Show(btnChoose, true);
    const size_t held = m ? m->heros.size() : 0;
    // The redraw below still runs under the confirm popup; BtnClick refuses further picks once
    // seven are held.
    if (held == size_t(kPicks)) ScreenKit::Open(PANEL_ID::ZhanChangChuShiConfirmPanel);

    // Must come before OnSelectHero(0) below, which reads the rows and figures filled here.
    ZhanChangDraftSteps::BuildOffers(m ? m->nowSelectIds : std::vector<int32_t>{}, T::HeroPool(), tsHero, tsHeroParent,
                                     staticHeroVos, spineHeroViews);
    const StaticHeroPool* heroes = T::HeroPool();

    ScreenKit::Show(objXuanZeZhong, false);
    for (size_t i = 0; i < heroIcons.size(); ++i) {
        plat::UITexture* icon = heroIcons[i].Get();
        if (!icon) continue;
        // Hidden first and shown again only for a held hero with an icon name, so no icon from an
        // earlier draw stays behind.
        icon->gameObject()->SetActive(false);
        if (i < held && m->heros[i]) {
            const std::string name = ZhanChangUi::HeroIcon(heroes, *m->heros[i]);
            if (!name.empty()) {
                icon->gameObject()->SetActive(true);
                icon->SetTexture("PicRes/heroIcon/" + name);
            }
        }
        // The marker goes to the first free icon: with 3 heroes held, icons 0 to 2 are theirs and
        // the marker moves to icon 3. When `held` equals the icon count nothing matches and it
        // stays hidden. The local position is copied, so marker and icons must share a parent
        // space.
        if (i == held && objXuanZeZhong) {
            objXuanZeZhong->SetActive(true);
            objXuanZeZhong->SetLocalPosition(icon->gameObject()->localPosition());
        }
    }
    // Forgets the last slot so that selecting slot 0 counts as a change. Otherwise
    // WhenChangeSelect would return early when slot 0 was already selected, and the details of the
    // former offer would stay.
    tempSelect = -1;
    OnSelectHero(0);
    if (SelectGroup* g = selectHero.Get()) g->SetIndex(0);
}

void ZhanChangChuShiPanel::OnSelectHero(int index) {
    nowIndex = index;
    // Set at once, ahead of the fade, so a press on choose during the fade takes the newly
    // selected hero even though the details still show the former one. An index out of range or an
    // empty slot leaves nowHero empty, and choose then does nothing.
    nowHero = index >= 0 && size_t(index) < staticHeroVos.size() ? staticHeroVos[size_t(index)] : std::nullopt;
    ZhanChangDraftSteps::Highlight(spineHeroViews, tsHero, index);
    WhenChangeSelect(index);
}

void ZhanChangChuShiPanel::WhenChangeSelect(int pos) {
    if (pos == tempSelect) return;
    tempSelect = pos;
    // A burst of taps brings the details back once, after the last tap of the burst.
    ZhanChangDraftSteps::FadeOutDetails(aniSprits, pos, tsShowAlpha, tsShowPos, TimeLineCall(this, &ZhanChangChuShiPanel::TheShowTweenPlay),
                                        waitTime, gameObject());
}

// The details are swapped here and not at the tap, so the old ones have had waitTime (0.4 s by
// default) to fade out. ChangeSelect reads nowHero as it is now, which after a burst of taps is
// the last slot's hero.
void ZhanChangChuShiPanel::TheShowTweenPlay(const EventParam&) {
    ZhanChangDraftSteps::FadeInDetails(tsShowAlpha, tsShowPos, TimeLineCall(this, &ZhanChangChuShiPanel::TheShowTweenPlay));
    ChangeSelect();
}

void ZhanChangChuShiPanel::ChangeSelect() {
    ZhanChangSkillComponent* block = skill.Get();
    if (!nowHero) {
        if (block) block->gameObject()->SetActive(false);
        return;
    }
    if (block) {
        block->gameObject()->SetActive(true);
        block->Create(*nowHero);
    }
    ZhanChangDraftSteps::ShowDetails(*nowHero, txtName, txtDuty, imgType, imgZhongZu);
}

void ZhanChangChuShiPanel::ClickCloseBg(plat::GameObject*) { ScreenKit::Open(T::kLeave); }

void ZhanChangChuShiPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnChoose.Get()) {
        const T::Model* m = T::GetModel();
        if (!m || m->heros.size() >= size_t(kPicks) || !nowHero) return;
        ScreenKit::Show(btnChoose, false);
        ZhanChangDraftSteps::SetSlotsEnabled(selectHero.Get(), false);
        // State, operation and hero id are copied now because the selection and the model can
        // change before the packet goes out. The operation counts up from the heroes already held:
        // with 2 held it is CHUSHI_1 + 2, the third pick.
        pending = Pick{m->nowState, ZhanChangState::CHUSHI_1 + int32_t(m->heros.size()), nowHero->templeteId};
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::SendPktLateTime), waitFlyEftTime, {}, gameObject());
        // Runs after the send is scheduled, so a missing frame, which ends the animation early,
        // costs only the effects and not the pick.
        PlayChooseAnim();
        return;
    }
    if (btn == btnLeave.Get()) {
        ScreenKit::Close(T::kHub);
        ScreenKit::Close(panelId);
        return;
    }
    const bool onType = imgType && btn == imgType->gameObject();
    const bool onRace = imgZhongZu && btn == imgZhongZu->gameObject();
    if ((onType || onRace) && nowHero) ZhanChangDingWeiDescPanelT<T>::Open(*nowHero, btn->WorldPosition());
}

// The frame of the slot last selected, or null while tempSelect is -1 or past the list. Both
// animation steps look it up afresh instead of keeping a pointer across the delay.
plat::GameObject* ZhanChangChuShiPanel::SlotFrame() const {
    if (tempSelect < 0 || size_t(tempSelect) >= tsHeroParent.size()) return nullptr;
    plat::TweenScale* frame = tsHeroParent[size_t(tempSelect)].Get();
    return frame ? frame->gameObject() : nullptr;
}

void ZhanChangChuShiPanel::PlayChooseAnim() {
    plat::GameObject* frame = SlotFrame();
    if (!frame) return;
    if (plat::TweenScale* tw = frame->GetComponent<plat::TweenScale>()) tw->PlayForward();
    Tools::CreateSceneObject("Effects/chuanqizhanchang/juese1", frame->parent(), frame->localPosition(), {1, 1, 1});
    // The spark leaves 0.55 s after the press. With the default waitFlyEftTime of 1 s that gives
    // it 0.45 s before the packet is due, so the two times need changing together.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::PlayChooseAnim2), kChooseAnim2, {}, gameObject());
}

void ZhanChangChuShiPanel::PlayChooseAnim2(const EventParam&) {
    plat::GameObject* frame = SlotFrame();
    if (!frame) return;
    plat::GameObject* parent = frame->parent();
    if (!parent) return;
    // FlySpark wants both ends in the parent's space, hence the conversion from the marker's world
    // position. Without a marker the spark ends where it starts.
    const plat::Vec3 to = objXuanZeZhong ? parent->InverseTransformPoint(objXuanZeZhong->WorldPosition()) : frame->localPosition();
    ZhanChangDraftSteps::FlySpark(parent, frame->localPosition(), to);
}

void ZhanChangChuShiPanel::SendPktLateTime(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ZhanChangChuShiPanel::SendPktLateTime));
    if (!pending) return;
    // Copied and cleared before anything else, so one press can send at most one packet.
    const Pick pick = *pending;
    pending.reset();
    const T::Model* m = T::GetModel();
    // The operation was worked out for the state at the press. Once nowState differs, that step of
    // the draft is over and the pick no longer fits.
    if (!m || m->nowState != pick.whileState) {
        plat::Log::Info("battlefield: the run left state " + std::to_string(pick.whileState) + " before the pick went out; dropped");
        return;
    }
    T::Packet pkt;
    pkt.operate = pick.operate;
    pkt.id = pick.id;
    ScreenKit::Send(pkt);
}
