#pragma once
#include <cmath>

namespace plat {

template <class OnEvent, class OnCycleEnd>
void WalkAnimation(const AnimationData& anim, double from, double to, bool loop, bool fresh,
                   OnEvent&& onEvent, OnCycleEnd&& onCycleEnd) {
    const double dur = anim.duration;
    auto inWindow = [&](double t, double lo, double hi, bool withLo) {
        return (t > lo || (withLo && t >= lo)) && t <= hi;
    };
    if (!loop || dur <= 0) {
        const double hi = to < dur ? to : dur;
        for (const EventData& e : anim.events)
            if (inWindow(e.time, from, hi, fresh)) onEvent(e);
        if (to >= dur && (from < dur || (fresh && from <= dur))) onCycleEnd();
        return;
    }
    // A huge step over a tiny loop reports at most this many cycles (the latest ones).
    constexpr double kMaxCycles = 10000;
    double first = std::floor(from / dur);
    const double last = std::floor(to / dur);
    if (last - first > kMaxCycles) {
        first = last - kMaxCycles;
        from = first * dur;
        fresh = true;
    }
    for (double cyc = first; cyc <= last; ++cyc) {
        const double base = cyc * dur;
        for (const EventData& e : anim.events) {
            const double t = base + e.time;
            if (e.time >= dur && e.time > 0) continue; // an event on the end is the next cycle's start
            if (inWindow(t, from, to, fresh)) onEvent(e);
        }
        const double end = base + dur;
        if (end > from && end <= to) onCycleEnd();
    }
}

} // namespace plat
