/*
 * Checks that closures posted to the main queue wait for Drain(), and that one posted during a
 * drain waits for the next.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

#include <string>
#include <thread>
#include <vector>

TEST(MainQueue, RunsPostedWorkOnDrainAndDefersWorkPostedWhileDraining) {
    auto& q = plat::MainQueue::Instance();
    // The queue is shared by the process, so earlier leftovers are run off first.
    q.Drain();
    std::vector<int> ran;
    std::thread t([&] { q.Post([&] { ran.push_back(1); }); });
    // Joining here puts 1 in the queue before 2.
    t.join();
    q.Post([&] {
        ran.push_back(2);
        q.Post([&] { ran.push_back(3); });
    });
    q.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    q.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}
