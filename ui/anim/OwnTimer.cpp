/*
 * Wraps the shared TimeLine for components: starting passes the component's object along with the
 * call, and stopping removes by an equal call, so both have to be given the same target and
 * method.
 */
#include "ui/anim/OwnTimer.h"

#include <string>

#include "core/TimeLine.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void StartOwnTimer(plat::Component& owner, const TimeLineCall& call, float delay) {
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!timeLine) {
        plat::Log::Error(std::string(owner.TypeName()) + " " + owner.gameObject()->name() + ": no timer list");
        return;
    }
    timeLine->AddTimeEvent(call, delay, {}, owner.gameObject());
}

void StopOwnTimer(const TimeLineCall& call) {
    if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(call);
}
