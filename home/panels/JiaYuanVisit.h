#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Object.h"

namespace plat {
class GameObject;
}

// A visit to another player's home, from the street, the friends' homes or the chat's player
// menu: home operation 12 with the owner's name, then a wait that ends on the visited home's
// message (which opens the visited-home screen 1114) or on the result that no such home exists.
// Own-home messages and the read list's redraw (1116 with no message) never end it. A visit
// asked from a panel that may close first (the chat's player menu) names that panel as its
// owner: once the owner closes, the wait ends and the home does not open.
class JiaYuanVisit {
public:
    static void Visit(const std::string& cwName, const plat::Ref<plat::GameObject>& owner = {});
    static bool Waiting() { return waiting_ && !OwnerGone(); }
    // The home route's note that a message reached the visited model.
    static void VisitedHomeArrived() { ++arrivals_; }
    // Drops a pending wait (tests, data resets).
    static void Reset();

    // The wait's bus listeners (1116, 1004).
    static void OnHome(const EventParam& msg);
    static void OnResult(const EventParam& msg);

private:
    static void Stop();
    static bool OwnerGone();

    static bool waiting_;
    static uint64_t arrivals_;     // visited-home messages routed so far
    static uint64_t waitArrivals_; // the count when the wait began
    static plat::Ref<plat::GameObject> owner_; // none: the wait ends only on an answer
};
