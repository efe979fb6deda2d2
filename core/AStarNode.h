#pragma once

// One cell of the heap-based finder's grid; the finder keeps one per cell and reuses it.
class AStarNode {
public:
    int x = 0;
    int y = 0;
    int type = 0;     // 0 open, 1 blocked
    int inList = 0;   // 0 in no list, 1 in the open heap, 2 closed
    AStarNode* parentNode = nullptr;
    int g = 0;
    int h = 0;
    int f = 0;
    // Where the node stands in the open heap (list index), so a cheaper cost can move it up.
    int heapIndex = -1;

    AStarNode() = default;
    AStarNode(int _x, int _y, int t) : x(_x), y(_y), type(t) {}

    void reset() {
        inList = 0;
        parentNode = nullptr;
        g = h = f = 0;
        heapIndex = -1;
    }
};
