#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"

// A visit to another player's home, from the street, the friends' homes or the chat's player
// menu: home operation 12 with the owner's name, then a wait that ends on the visited home's
// message (which opens the visited-home screen 1114) or on the result that no such home exists.
// Own-home messages and the read list's redraw (1116 with no message) never end it.
class JiaYuanVisit {
public:
    static void Visit(const std::string& cwName);
    static bool Waiting() { return waiting_; }
    // The home route's note that a message reached the visited model.
    static void VisitedHomeArrived() { ++arrivals_; }
    // Drops a pending wait (tests, data resets).
    static void Reset();

    // The wait's bus listeners (1116, 1004).
    static void OnHome(const EventParam& msg);
    static void OnResult(const EventParam& msg);

private:
    static void Stop();

    static bool waiting_;
    static uint64_t arrivals_;     // visited-home messages routed so far
    static uint64_t waitArrivals_; // the count when the wait began
};
