#include "ui/anim/DelayShow.h"

#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void DelayShow::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("component", component);
    v.Field("delay", delay);
}

void DelayShow::OnEnabled() {
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!timeLine) {
        plat::Log::Error("DelayShow " + gameObject()->name() + ": no timer list");
        return;
    }
    timeLine->AddTimeEvent(TimeLineCall(this, &DelayShow::ShowComponent), delay, {}, gameObject());
}

void DelayShow::OnDestroyed() {
    // The object may outlive this component; its pending calls must not reach it.
    if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall(this, &DelayShow::ShowComponent));
}

void DelayShow::ShowComponent(const EventParam&) {
    if (plat::Component* c = component.Get()) c->SetEnabled(true);
}
