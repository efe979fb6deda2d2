#include "platform/runtime/Clock.h"

namespace plat {

int Clock::Advance(double realDelta, double wallDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frameCount;
    unscaledDeltaTime = realDelta;
    realtimeSinceStartup += wallDelta >= 0 ? wallDelta : realDelta;
    unscaledTime += realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    fixedAccumulator += deltaTime;
    // A small tolerance keeps 1/60 s frames over a 0.02 s step from losing a step to rounding.
    const double eps = 1e-9;
    int steps = 0;
    while (fixedDeltaTime > 0 && fixedAccumulator + eps >= fixedDeltaTime) {
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    if (fixedAccumulator < 0) fixedAccumulator = 0;
    return steps;
}

} // namespace plat
