/*
 * State changes go through ChangeState, which cross-fades to the clip, stamps lastTime and picks
 * the waitTime that Update then compares with the elapsed game time. OnCreated has to measure the
 * clips first, since their lengths become those waits. Attacks fall back to idle and a hit to
 * lastState, while death deactivates the object, whose next enabling starts the run again.
 */
#include "ui/anim/AnimationCode.h"

#include "core/TimeLine.h"
#include "platform/render/ClipAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void AnimationCode::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("waitTime", waitTime);
    v.Field("speed", speed);
}

// The object's own clip animation wins over one among its children. The search runs afresh on each
// call, so no pointer to it is kept.
plat::ClipAnimation* AnimationCode::Clips() const {
    plat::GameObject* go = gameObject();
    if (auto* own = go->GetComponent<plat::ClipAnimation>()) return own;
    return go->GetComponentInChildren<plat::ClipAnimation>(true);
}

void AnimationCode::OnCreated() {
    plat::ClipAnimation* clips = Clips();
    if (!clips) {
        plat::Log::Error("AnimationCode " + gameObject()->name() + ": no clip animation");
        return;
    }
    attackTime = clips->ClipLength(attack);
    beAttackTime = clips->ClipLength(damage);
    effectTime = clips->ClipLength(effect);
    deadTime = clips->ClipLength(dead);
}

void AnimationCode::OnEnabled() { ChangeState(walk); }

void AnimationCode::Start() { ChangeState(walk); }

void AnimationCode::ChangeState(const std::string& aType) {
    plat::ClipAnimation* clips = Clips();
    if (!clips) return;
    if (!clips->HasClip(aType)) {
        // Taking the missing name as the state to return to would send a hit back to it, and
        // so into the hit again, for ever.
        plat::Log::Error("AnimationCode " + gameObject()->name() + ": no clip \"" + aType + "\"");
        return;
    }
    // A state asked for again starts over and still returns to what played before it.
    if (aType != nowState) lastState = nowState;
    nowState = aType;
    clips->CrossFade(nowState);
    plat::AnimationState* state = clips->GetState(nowState);
    if (state) state->speed = float(speed);
    lastTime = GameTimeNow();

    bool loops = true;
    // Idle and walk leave waitTime as it was; that is harmless because Update does nothing when
    // the limit passes in those states.
    if (nowState == attack) waitTime = attackTime;
    else if (nowState == damage) waitTime = beAttackTime;
    else if (nowState == effect) waitTime = effectTime;
    else if (nowState == dead) waitTime = deadTime;
    else loops = nowState == idle || nowState == walk;
    if (loops && state) state->loop = true;
}

void AnimationCode::ChangeSpeed(int iSpeed) {
    speed = iSpeed;
    if (plat::ClipAnimation* clips = Clips())
        if (plat::AnimationState* state = clips->GetState(nowState)) state->speed = float(speed);
}

void AnimationCode::Update() {
    const float elapsed = GameTimeNow() - lastTime;
    // At speed 2 a clip of 1.5 seconds gives a limit of 0.75, in step with the faster playback.
    const float limit = waitTime / float(speed);
    if (!(elapsed > limit)) return;
    if (nowState == attack || nowState == effect) ChangeState(idle);
    else if (nowState == damage) ChangeState(lastState.empty() ? walk : lastState);
    else if (nowState == dead) gameObject()->SetActive(false);
}
