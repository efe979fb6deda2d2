/*
 * Feeds path nodes through a binary heap held in a plain vector, checking that the smallest f
 * leaves first, that equal keys keep their insertion order, and that each node's heapIndex follows
 * its slot.
 */
#include <gtest/gtest.h>

#include "core/AStarNode.h"
#include "core/BinaryHeaps.h"
#include "support/LogCapture.h"

#include <deque>
#include <random>

namespace {
AStarNode* Make(std::deque<AStarNode>& pool, int f) {
    // A deque keeps earlier elements in place as it grows; a vector could move them and leave the
    // heap with dangling pointers.
    pool.emplace_back(static_cast<int>(pool.size()), 0, 0);
    pool.back().f = f;
    return &pool.back();
}
} // namespace

TEST(BinaryHeaps, EqualKeysLeaveInInsertionOrder) {
    std::deque<AStarNode> pool;
    std::vector<AStarNode*> heap;
    AStarNode* five = Make(pool, 5);
    AStarNode* firstThree = Make(pool, 3);
    AStarNode* secondThree = Make(pool, 3);
    for (AStarNode* n : {five, firstThree, secondThree}) BinaryHeaps::addNewNode(heap, n);
    EXPECT_EQ(heap[0], firstThree);
    EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), firstThree);
    EXPECT_EQ(heap[0], secondThree);
    EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), secondThree);
    EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), five);

    testsupport::LogCapture log;
    EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), nullptr);
    EXPECT_TRUE(log.Contains("empty heap"));
}

TEST(BinaryHeaps, LoweredKeysMoveUpSoNodesLeaveInKeyOrder) {
    std::mt19937 rng(42);
    std::deque<AStarNode> pool;
    std::vector<AStarNode*> heap;
    for (int i = 0; i < 300; ++i) BinaryHeaps::addNewNode(heap, Make(pool, static_cast<int>(rng() % 1000)));
    for (int round = 0; round < 200; ++round) {
        AStarNode* n = heap[rng() % heap.size()];
        n->f -= static_cast<int>(rng() % 500);
        // The key was changed in place, so the heap must be repaired before its next use.
        BinaryHeaps::updateNode(heap, n);
        // This removes 50 of the 300 nodes over 200 rounds, so the modulo above never sees an
        // empty heap.
        if (round % 4 == 0) BinaryHeaps::removeFirstNode(heap);
    }
    for (size_t i = 0; i < heap.size(); ++i) ASSERT_EQ(heap[i]->heapIndex, static_cast<int>(i));
    // Repeated lowering can make keys negative, so zero would be a wrong starting bound.
    int last = INT_MIN;
    while (!heap.empty()) {
        AStarNode* n = BinaryHeaps::removeFirstNode(heap);
        EXPECT_GE(n->f, last);
        EXPECT_EQ(n->heapIndex, -1);
        last = n->f;
    }
}
