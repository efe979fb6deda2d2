#include "ui/anim/DelayShowAnim.h"

#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISpriteAnimation.h"

void DelayShowAnim::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("anim", anim);
    v.Field("delay", delay);
}

void DelayShowAnim::OnCreated() {
    gameObject()->SetActive(false);
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!timeLine) {
        plat::Log::Error("DelayShowAnim " + gameObject()->name() + ": no timer list");
        return;
    }
    timeLine->AddTimeEvent(TimeLineCall(this, &DelayShowAnim::OnDelay), delay, {}, gameObject());
}

void DelayShowAnim::OnDestroyed() {
    if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall(this, &DelayShowAnim::OnDelay));
}

void DelayShowAnim::Show() {
    gameObject()->SetActive(true);
    if (plat::UISpriteAnimation* a = anim.Get()) {
        a->ResetToBeginning();
        a->Play();
    }
}
