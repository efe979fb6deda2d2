/*
 * Drives a three-state button by pairing a skeleton animation with one of three captions. SetState
 * jumps straight to a state, while ChangeState plays the transition out of the current one and
 * leaves the rest to EndChange, called by a TimeLine event once the animation has run its length.
 * NowState keeps the old value until EndChange copies target_ into it. Both entry points and
 * OnDestroyed first cancel a pending EndChange.
 */
#include "campaign/level/BossBtnState.h"

#include "core/TimeLine.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"

void BossBtnState::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("box", box);
    v.Field("anim", anim);
    v.Field("txtNum", txtNum);
    v.Field("txtAttack", txtAttack);
    v.Field("txtLianXu", txtLianXu);
}

void BossBtnState::ResetAnim() {
    if (plat::SkeletonPlayer* a = anim.Get()) {
        a->SetToSetupPose();
        a->ClearTracks();
    }
}

void BossBtnState::ShowCaption(int state) {
    if (txtAttack) txtAttack->gameObject()->SetActive(state == 1);
    if (txtLianXu) txtLianXu->gameObject()->SetActive(state == 2);
    if (txtNum) txtNum->gameObject()->SetActive(state == 3);
}

void BossBtnState::SetState(int state) {
    PATCH_HOOK("BossBtnState.SetState", this, double(state));
    // A transition still running would otherwise call EndChange later and overwrite the state set
    // here with the old target_.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &BossBtnState::EndChange));
    isPlay = false;
    ResetAnim();
    ShowCaption(0);
    NowState = state;
    playing.clear();
    plat::SkeletonPlayer* a = anim.Get();
    // States 2 and 3 hold one pose of their transition.
    auto hold = [&](const char* name, double at) {
        playing = name;
        if (!a) return;
        if (plat::TrackEntry* e = a->SetAnimation(0, name, false)) {
            // A time scale of 0 freezes the track at this point, so state 2 stands at 1.5 in its
            // clip instead of playing it.
            e->trackTime = at;
            e->timeScale = 0;
        }
    };
    if (state == 1) {
        playing = "boss";
        if (a) a->SetAnimation(0, "boss", false);
    } else if (state == 2) {
        hold("Boss2tiaozhan", 1.5);
    } else if (state == 3) {
        hold("tiaozhan2lianzhan", 0.5);
    }
    if (state >= 1 && state <= 3) ShowCaption(state);
    if (box) box->SetEnabled(true);
}

void BossBtnState::ChangeState(int state) {
    PATCH_HOOK("BossBtnState.ChangeState", this, double(state));
    isPlay = true;
    ResetAnim();
    TimeLine* tl = TimeLine::GetInstance();
    if (tl) tl->RemoveTimeEvent(TimeLineCall(this, &BossBtnState::EndChange));
    if (box) box->SetEnabled(false);
    target_ = state;
    // The clip depends on the state being left, not on the target: leaving 3 plays
    // "lianzhan2tiaozhan" whatever state was asked for. NowState must therefore still hold the old
    // value here.
    const char* name = NowState == 1 ? "Boss2tiaozhan" : NowState == 2 ? "tiaozhan2lianzhan" : NowState == 3 ? "lianzhan2tiaozhan" : nullptr;
    ShowCaption(0);
    playing = name ? name : "";
    float duration = 0;
    if (name)
        if (plat::SkeletonPlayer* a = anim.Get())
            if (plat::TrackEntry* e = a->SetAnimation(0, name, false)) duration = e->duration();
    // With no clip or no timeline nothing would call EndChange later, and the collider would stay
    // disabled, so the switch completes at once.
    if (!name || !tl) {
        EndChange();
        return;
    }
    tl->AddTimeEvent(TimeLineCall(this, &BossBtnState::EndChange), duration, {}, gameObject());
}

void BossBtnState::EndChange(const EventParam&) {
    NowState = target_;
    if (box) box->SetEnabled(true);
    ShowCaption(NowState);
    isPlay = false;
}

void BossBtnState::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &BossBtnState::EndChange));
}
