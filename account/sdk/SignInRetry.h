#pragma once
#include <functional>

#include "platform/runtime/Object.h"

// Bounded sign-in retries for SDKs that answer "try again": at most kMaxTries, the first after
// 1 s of game time and each later one after twice the delay before. When they are used up the
// player gets the login screen and a tip instead of an endless loop.
class SignInRetry {
public:
    static constexpr int kMaxTries = 5;
    static constexpr float kFirstDelay = 1.0f;

    // Schedules `signIn` after the next delay, bound to `owner` (the root object when none);
    // false (nothing scheduled) when the tries are used up, which also starts the count afresh
    // for the player's next attempt.
    bool Schedule(std::function<void()> signIn, plat::ObjRef owner = {});
    // A definite answer came: the next failure starts from the first delay again.
    void Reset() { tries_ = 0; }
    int tries() const { return tries_; }

    // Opens the login screen with its channel button and the tip.
    static void GiveUp();

private:
    int tries_ = 0;
};
