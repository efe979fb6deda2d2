/*
 * Times each frame from the end of the last measurement: Next() sleeps up to one frame past last_,
 * then reports the elapsed time as wall and game deltas.
 */
#include "app/FramePace.h"

#include <algorithm>
#include <thread>

FramePace::FramePace(bool fast, Now now, SleepUntil sleepUntil)
    : fast_(fast), now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {
    if (!now_) now_ = [] { return std::chrono::steady_clock::now(); };
    if (!sleepUntil_) sleepUntil_ = [](TimePoint t) { std::this_thread::sleep_until(t); };
    last_ = now_();
}

FramePace::Delta FramePace::Next() {
    if (!fast_) sleepUntil_(last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(kFrame)));
    const TimePoint now = now_();
    Delta d;
    d.wall = std::max(0.0, std::chrono::duration<double>(now - last_).count());
    // After a 0.25 s stall wall is 0.25 but game is 0.1; a fast run keeps the default kFrame.
    if (!fast_) d.game = std::min(d.wall, kMaxDelta);
    last_ = now;
    return d;
}
