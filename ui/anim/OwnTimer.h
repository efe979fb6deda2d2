#pragma once
#include "core/CallBack.h"

namespace plat {
class Component;
}

// A one-shot game-time call bound to the component's object, so it dies with the object.
// Logged and skipped when the game has no timer list.
void StartOwnTimer(plat::Component& owner, const TimeLineCall& call, float delay);
// Drops the pending calls equal to `call`.
void StopOwnTimer(const TimeLineCall& call);
