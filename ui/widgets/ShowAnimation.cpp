/*
 * Steps through a list of clip names, starting the next one when the current clip has ended.
 * Update polls for that end each frame, and bad_ halts the polling for good once a start or a Play
 * fails.
 */
#include "ui/widgets/ShowAnimation.h"

#include "platform/render/ClipAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void ShowAnimation::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("animations", animations);
    v.Field("index", index);
    v.Field("nowState", nowState);
}

plat::ClipAnimation* ShowAnimation::Anim() const { return gameObject()->GetComponent<plat::ClipAnimation>(); }

void ShowAnimation::OnCreated() {
    // PlayCurrent indexes the list unchecked, so this test guards it; an empty list fails for any
    // index.
    if (index < 0 || size_t(index) >= animations.size() || !Anim()) {
        plat::Log::Error("ShowAnimation " + gameObject()->name() + ": start index " + std::to_string(index) +
                         " outside " + std::to_string(animations.size()) + " clips, or no clip animation");
        bad_ = true;
        return;
    }
    PlayCurrent();
}

void ShowAnimation::PlayCurrent() {
    plat::ClipAnimation* anim = Anim();
    if (!anim) return;
    nowState = animations[size_t(index)];
    // Without looping the clip comes to an end, which Update waits for.
    if (plat::AnimationState* st = anim->GetState(nowState)) st->loop = false;
    anim->Stop(nowState);
    // A clip the animation lacks would be asked for again every frame.
    if (!anim->Play(nowState)) bad_ = true;
}

bool ShowAnimation::AnimationStillPlaying(const std::string& animationName) {
    plat::ClipAnimation* anim = Anim();
    const plat::AnimationState* st = anim ? anim->GetState(animationName) : nullptr;
    return st && st->enabled && st->NormalizedTime() < 1;
}

void ShowAnimation::Update() {
    if (bad_ || AnimationStillPlaying(nowState)) return;
    // With three clips the index goes 0, 1, 2 and stays at 2, so the last one is started again.
    if (size_t(index) + 1 < animations.size()) ++index;
    PlayCurrent();
}
