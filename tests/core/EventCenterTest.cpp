/*
 * Checks the order in which EventCenter calls its listeners, and what happens when a listener
 * changes the registrations in the middle of a dispatch. The listeners of a test append their
 * names to one shared log, so the log shows the call order across them. The also hook runs inside
 * the callback, and there a test removes, adds, clears or dispatches again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCenter.h"

namespace {

struct Listener {
    std::string name;
    std::vector<std::string>* log;
    EventCenter* bus = nullptr;
    std::function<void()> also;
    void On(const EventParam&) {
        log->push_back(name);
        // Runs after the name is logged, so entries from a nested dispatch follow the listener
        // that started it.
        if (also) also();
    }
    void OnWithId(const EventParam&, int id) { log->push_back(name + "#" + std::to_string(id)); }
    CallBackFunctionWithObject cb() { return {this, &Listener::On}; }
};

class EventCenterTest : public ::testing::Test {
protected:
    EventCenter bus;
    std::vector<std::string> log;
    Listener a{"A", &log, nullptr, {}}, b{"B", &log, nullptr, {}}, c{"C", &log, nullptr, {}}, d{"D", &log, nullptr, {}};
};

} // namespace

TEST_F(EventCenterTest, AListenerRemovingItselfSkipsTheFormerLastInThatDispatchOnly) {
    bus.AddListener(7, a.cb());
    bus.AddListener(7, b.cb());
    bus.AddListener(7, c.cb());
    a.also = [&] { bus.RemoveListener(7, a.cb()); };
    // Removing A moves the last listener, C, into slot 0; the walk goes on with slot 1, so B runs
    // and C is missed until the next call.
    bus.CallEvent(7, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    log.clear();
    bus.CallEvent(7, {});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B"})); // C took A's place
}

TEST_F(EventCenterTest, OneArgumentListenersRunBeforeWithIdOnes) {
    bus.AddListenerWithId(5, {&b, &Listener::OnWithId});
    bus.AddListener(5, a.cb());
    bus.CallEvent(5, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B#5"}));
}

TEST_F(EventCenterTest, ListenersAddedDuringADispatchRunInItAndNestedDispatchWorks) {
    bus.AddListener(1, a.cb());
    a.also = [&] {
        a.also = nullptr;
        bus.AddListener(1, b.cb());
        bus.CallEvent(2, {});
    };
    bus.AddListener(2, c.cb());
    // A adds B and then dispatches event 2, which logs C before the outer walk reaches B.
    bus.CallEvent(1, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(EventCenterTest, DuplicatesGrowthSlotsAndClear) {
    bus.AddListener(3, a.cb());
    bus.AddListener(3, CallBackFunctionWithObject(&a, &Listener::On)); // equal: same target and method
    bus.RemoveListener(99, a.cb());                                     // never registered: no change
    bus.CallEvent(3, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));

    std::vector<Listener> many;
    many.reserve(11);
    for (int i = 0; i < 11; ++i) many.push_back({"L" + std::to_string(i), &log, nullptr, {}});
    // Callbacks are taken only once the vector is full, since each refers to its element by
    // address.
    for (auto& l : many) bus.AddListener(4, l.cb());
    auto arr = bus.dicArray.GetFunctions(4);
    EXPECT_EQ(arr->list.size(), 20u);
    EXPECT_EQ(arr->length, 11);

    const int slot = bus.dicArray.ContainId(3);
    bus.RemoveListener(3, a.cb());
    // An event keeps its slot after its last listener has gone, and a later registration reuses
    // it.
    EXPECT_EQ(bus.dicArray.ContainId(3), slot);
    bus.AddListener(3, a.cb());
    EXPECT_EQ(bus.dicArray.ContainId(3), slot);

    bus.AddListenerWithId(3, {&d, &Listener::OnWithId});
    // Clear drops the one-argument listener A but leaves the with-id listener D registered.
    bus.Clear();
    log.clear();
    bus.CallEvent(3, {});
    EXPECT_EQ(log, (std::vector<std::string>{"D#3"}));
}

TEST_F(EventCenterTest, ClearDuringADispatchDoesNotStopTheWalk) {
    bus.AddListener(8, a.cb());
    bus.AddListener(8, b.cb());
    a.also = [&] { bus.Clear(); };
    bus.CallEvent(8, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventCenterTest, AKeyedCallbackNeverEqualsAMethodOfTheSameTarget) {
    struct Virt {
        virtual ~Virt() = default;
        virtual void On(const EventParam&) {}
    } v;
    // Both sides of the comparison name the same target, v, so only key against method can make
    // them differ.
    const CallBackFunctionWithObject method(&v, &Virt::On);
    // Keys 0..3 cover the bytes a virtual-slot member pointer holds.
    for (uintptr_t key = 0; key < 4; ++key)
        EXPECT_FALSE(CallBackFunctionWithObject::Keyed(&v, key, [](const EventParam&) {}) == method) << key;
}
