#pragma once
#include <vector>

class AStarNode;

// A list kept as a binary min-heap on f. Heap position p (from 1) lives at list index p - 1;
// its children are 2p and 2p + 1. Each node's heapIndex follows it.
class BinaryHeaps {
public:
    static void addNewNode(std::vector<AStarNode*>& arr, AStarNode* node);
    // The node with the smallest f; none (logged) for an empty heap.
    static AStarNode* removeFirstNode(std::vector<AStarNode*>& arr);
    // Restores the order after node's f has fallen.
    static void updateNode(std::vector<AStarNode*>& arr, AStarNode* node);

private:
    static void siftUp(std::vector<AStarNode*>& arr, int p);
    static void swapAt(std::vector<AStarNode*>& arr, int p, int q);
};
