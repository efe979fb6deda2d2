/*
 * Steps a headless host on a hand-moved wall clock and compares three readings: game time, real
 * time since startup and the server clock. The test moves the wall before a step, so the step sees
 * that gap as its frame length.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/ClientHost.h"
#include "core/DataPool.h"
#include "platform/runtime/Runtime.h"

namespace {

using namespace std::chrono_literals;

// The host under load: frames that take longer than the cap on the wall clock.
class HostClockTest : public ::testing::Test {
protected:
    static ClientOptions Options(bool fast) {
        ClientOptions o;
        o.headless = true;
        o.fast = fast;
        return o;
    }
    void Install(ClientHost& host) {
        // Both lambdas hold the fixture, and the wait only counts, so no test sleeps and time
        // moves only when a test adds to it.
        host.SetClock([this] { return wall; }, [this](FramePace::TimePoint) { ++waits; });
    }
    FramePace::TimePoint wall{};
    int waits = 0;
};

TEST_F(HostClockTest, SlowFramesCapGameTimeButTheServerClockKeepsTheWall) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast clock" : "paced clock");
        ClientHost host(Options(fast));
        wall = {};
        waits = 0;
        Install(host);
        DataPool pool;
        host.Step();
        pool.SetServerTime(1'000'000);
        const double gameAt = host.runtime().clock().time;
        for (int i = 0; i < 10; ++i) {
            wall += 700ms; // a frame of 0.7 s
            host.Step();
        }
        // Ten frames of 700 ms add 7,000 ms to the server time.
        EXPECT_EQ(pool.GetServerTime(), 1'007'000);
        EXPECT_NEAR(host.runtime().clock().realtimeSinceStartup, 7.0, 1e-6);
        // Fast frames advance game time by a fixed step whatever the wall says; paced ones stop at
        // the cap.
        const double capped = fast ? 10 * FramePace::kFrame : 10 * FramePace::kMaxDelta;
        EXPECT_NEAR(host.runtime().clock().time - gameAt, capped, 1e-6);
        // Ten loop frames plus the step before them.
        EXPECT_EQ(waits, fast ? 0 : 11); // only the paced clock waits out the frame
    }
}

TEST_F(HostClockTest, QuickFramesGiveGameTimeTheWholeDelta) {
    ClientHost host(Options(false));
    Install(host);
    for (int i = 0; i < 3; ++i) {
        wall += 20ms;
        host.Step();
    }
    EXPECT_NEAR(host.runtime().clock().time, 0.06, 1e-6);
    EXPECT_NEAR(host.runtime().clock().realtimeSinceStartup, 0.06, 1e-6);
}

} // namespace
