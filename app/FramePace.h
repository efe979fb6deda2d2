#pragma once
#include <chrono>
#include <functional>

// The host's pace: how long each frame lasted on the wall clock, and how much of it game time
// takes. Game time takes at most kMaxDelta of a slow frame (a stall must not fling the world a
// second ahead); real time, which the server clock and the network time-outs run on, always
// takes the whole wall time. The clock and the sleep are injectable so that tests step slow
// frames without sleeping.
class FramePace {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;
    using SleepUntil = std::function<void(TimePoint)>;

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kMaxDelta = 0.1;

    struct Delta {
        double game = kFrame; // the frame's delta for game time
        double wall = 0;      // the wall time since the last frame
    };

    // fast: frames of kFrame game time as fast as they run, with no wait between them.
    explicit FramePace(bool fast, Now now = {}, SleepUntil sleepUntil = {});

    // Waits out the rest of the frame (not on the fast clock) and measures it.
    Delta Next();

private:
    bool fast_;
    Now now_;
    SleepUntil sleepUntil_;
    TimePoint last_;
};
