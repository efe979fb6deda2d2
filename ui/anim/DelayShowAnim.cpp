/*
 * Deactivates its own object on creation and leaves a one-shot timer to call Show, which
 * reactivates it and restarts the frame animation.
 */
#include "ui/anim/DelayShowAnim.h"

#include "ui/anim/OwnTimer.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISpriteAnimation.h"

void DelayShowAnim::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("anim", anim);
    v.Field("delay", delay);
}

void DelayShowAnim::OnCreated() {
    gameObject()->SetActive(false);
    StartOwnTimer(*this, TimeLineCall(this, &DelayShowAnim::OnDelay), delay);
}

// The object can outlive this component, so the pending call is withdrawn here.
void DelayShowAnim::OnDestroyed() {
    StopOwnTimer(TimeLineCall(this, &DelayShowAnim::OnDelay));
}

void DelayShowAnim::Show() {
    gameObject()->SetActive(true);
    if (plat::UISpriteAnimation* a = anim.Get()) {
        a->ResetToBeginning();
        a->Play();
    }
}
