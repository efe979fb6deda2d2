#include "ui/anim/DelayShow.h"

#include "ui/anim/OwnTimer.h"

void DelayShow::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("component", component);
    v.Field("delay", delay);
}

void DelayShow::OnEnabled() { StartOwnTimer(*this, TimeLineCall(this, &DelayShow::ShowComponent), delay); }

void DelayShow::OnDestroyed() {
    // The object may outlive this component; its pending calls must not reach it.
    StopOwnTimer(TimeLineCall(this, &DelayShow::ShowComponent));
}

void DelayShow::ShowComponent(const EventParam&) {
    if (plat::Component* c = component.Get()) c->SetEnabled(true);
}
