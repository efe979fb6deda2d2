/*
 * Tests the two schedulers that the game drives once a frame: TimeLine, which runs a call once
 * after a delay, and FrameCenterManager, which runs its listeners on each update. Both tie an
 * entry to an owner object and drop it when that owner is gone. Neither runs on its own here: a
 * test moves the clock and then calls Update. The order of the names in a log shows what ran and
 * when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FrameCenterManager.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "support/TestGame.h"

namespace {

class Owner : public plat::Component {
public:
    PLAT_COMPONENT(Owner)
};

// Receives the delayed calls. The payload must hold a std::string, since any_cast throws on
// another type; that is why the tests wrap their literals. The also hook lets a test change the
// timeline from inside a running call.
struct Calls {
    std::vector<std::string> log;
    std::function<void()> also;
    void Run(const EventParam& p) {
        log.push_back(std::any_cast<std::string>(p));
        if (also) also();
    }
};

class SchedulerTest : public ::testing::Test, public testsupport::TestGame {
protected:
    TimeLine timeline;
    Calls calls;
    plat::GameObject* live = runtime().Create("live");
    plat::GameObject* doomed = runtime().Create("doomed");
    TimeLineCall cb{&calls, &Calls::Run};
};

} // namespace

TEST_F(SchedulerTest, DelayedCallsRunWhenDueInOrderOfAddingAndSkipDeadOwners) {
    timeline.AddTimeEvent(cb, 0.5f, std::string("late"), live);
    timeline.AddTimeEvent(cb, 0.2f, std::string("early"), live);
    timeline.AddTimeEvent(cb, 0.2f, std::string("dead"), doomed);
    timeline.AddTimeEvent(cb, 0.2f, std::string("ownerless"), plat::ObjRef());
    runtime().Destroy(doomed);
    for (int i = 0; i < 15; ++i) {
        Frame();
        timeline.Update();
    }
    // Fifteen frames reach past 0.2 s but not 0.5 s. The entries with a destroyed owner or none at
    // all are removed without running, which leaves "late" as the one still pending.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"early"}));
    EXPECT_EQ(timeline.PendingCount(), 1u);
    for (int i = 0; i < 20; ++i) {
        Frame();
        timeline.Update();
    }
    EXPECT_EQ(calls.log, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(timeline.PendingCount(), 0u);
}

TEST_F(SchedulerTest, BothDueInOnePassRunInOrderOfAddingAndClearingInsideKeepsTheSnapshot) {
    timeline.AddTimeEvent(cb, 0.5f, std::string("first"), live);
    timeline.AddTimeEvent(cb, 0.2f, std::string("second"), live);
    calls.also = [&] {
        calls.also = nullptr;
        timeline.Clear();
        timeline.AddTimeEvent(cb, 0, std::string("added"), live);
    };
    // One step makes both due. "first" still runs before "second" although its delay is longer,
    // because the order of adding decides and not the due time.
    Advance(1.0);
    timeline.Update();
    // "second" runs even though Clear had already removed it, as the pass works from the entries
    // it found due at its start. "added" has no delay but was not among them, so it needs the next
    // Update.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(timeline.PendingCount(), 1u); // the one added during the pass waits
    timeline.Update();
    EXPECT_EQ(calls.log.back(), "added");
}

TEST_F(SchedulerTest, RemoveByCallbackAndByOwner) {
    Calls other;
    timeline.AddTimeEvent(cb, 0.1f, std::string("x"), live);
    timeline.AddTimeEvent(TimeLineCall(&other, &Calls::Run), 0.1f, std::string("y"), live);
    timeline.AddTimeEvent(cb, 0.1f, std::string("z"), doomed);
    // A newly built call matches by target and method, whoever owns the entry: "x" and "z" go
    // together, while "y" has another target and stays until its owner is removed.
    timeline.RemoveTimeEvent(TimeLineCall(&calls, &Calls::Run));
    EXPECT_EQ(timeline.PendingCount(), 1u);
    timeline.RemoveTimeEventByOwner(live);
    EXPECT_EQ(timeline.PendingCount(), 0u);
}

namespace {
struct Ticker {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> also;
    void Tick() {
        log->push_back(name);
        if (also) also();
    }
};
} // namespace

TEST_F(SchedulerTest, PerFrameCallbacksRunNewestFirstOnceEachAndDropDeadOwners) {
    FrameCenterManager fcm;
    std::vector<std::string> log;
    Ticker a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}};
    fcm.AddListener(live, {&a, &Ticker::Tick});
    fcm.AddListener(live, {&a, &Ticker::Tick}); // same method and target: once
    fcm.AddListener(live, {&b, &Ticker::Tick});
    fcm.AddListener(doomed, {&c, &Ticker::Tick});
    fcm.Update();
    // Three names for four additions: the repeated A was not taken twice.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));

    runtime().Destroy(doomed);
    log.clear();
    fcm.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
    // The dead owner's listener is removed from the list and not merely passed over.
    EXPECT_EQ(fcm.list.size(), 2u);

    // B removes A (below it) and itself: nobody runs twice, nobody removed runs.
    Ticker d{"D", &log, {}};
    fcm.AddListener(live, {&d, &Ticker::Tick});
    b.also = [&] {
        fcm.RemoveListener(live, {&a, &Ticker::Tick});
        fcm.RemoveListener(live, {&b, &Ticker::Tick});
    };
    log.clear();
    fcm.Update();
    // The pass runs from D down to A. When B removes A and itself, the list shrinks under the
    // loop: A must not get its turn, and D must not run again.
    EXPECT_EQ(log, (std::vector<std::string>{"D", "B"}));
    log.clear();
    fcm.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"D"}));
}
