#pragma once

namespace plat {

// Game time (scaled), real time since start-up, frame deltas and the fixed step. The host or a
// test drives it by handing each frame's real delta to Runtime::Frame.
struct Clock {
    double time = 0;                 // scaled game time, seconds
    double unscaledTime = 0;
    double realtimeSinceStartup = 0; // real time, never scaled
    double deltaTime = 0;            // scaled; the fixed step length during fixed steps
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;            // game time of the last fixed step
    double timeScale = 1;
    double fixedAccumulator = 0;
    long frameCount = 0;
    bool inFixedStep = false;

    // Advances by one frame of `realDelta` seconds; returns how many fixed steps are due. A host
    // that runs game time faster than the wall clock (the desktop's fast mode) passes the wall
    // time that passed as `wallDelta`, so that real-time measures (network stalls, the server
    // clock, the heartbeat) stay real; otherwise real time follows `realDelta`.
    int Advance(double realDelta, double wallDelta = -1);
};

} // namespace plat
