/*
 * Keeps a vector of node pointers ordered so that the smallest f is at the front. Adding and
 * lowering a node both move it up through siftUp, while removal refills the root from the back and
 * moves that node down. Each move goes through swapAt or sets heapIndex itself, because updateNode
 * finds a node by that index alone.
 */
#include "core/BinaryHeaps.h"

#include "core/AStarNode.h"
#include "platform/runtime/Log.h"

// Positions below are heap positions (from 1).

void BinaryHeaps::swapAt(std::vector<AStarNode*>& arr, int p, int q) {
    AStarNode*& a = arr[static_cast<size_t>(p - 1)];
    AStarNode*& b = arr[static_cast<size_t>(q - 1)];
    std::swap(a, b);
    a->heapIndex = p - 1;
    b->heapIndex = q - 1;
}

void BinaryHeaps::siftUp(std::vector<AStarNode*>& arr, int p) {
    // A node equal to its parent stays below it, so equal keys leave in insertion order.
    while (p > 1) {
        int parent = p / 2;
        if (arr[static_cast<size_t>(p - 1)]->f >= arr[static_cast<size_t>(parent - 1)]->f) return;
        swapAt(arr, p, parent);
        p = parent;
    }
}

void BinaryHeaps::addNewNode(std::vector<AStarNode*>& arr, AStarNode* node) {
    arr.push_back(node);
    node->heapIndex = static_cast<int>(arr.size()) - 1;
    siftUp(arr, static_cast<int>(arr.size()));
}

// Only moves the node up, so f may have fallen but not risen. The index check rejects a node that
// was already removed (-1) or sits in another list.
void BinaryHeaps::updateNode(std::vector<AStarNode*>& arr, AStarNode* node) {
    int i = node->heapIndex;
    if (i < 0 || i >= static_cast<int>(arr.size()) || arr[static_cast<size_t>(i)] != node) {
        plat::Log::Error("BinaryHeaps.updateNode: node is not in this heap");
        return;
    }
    siftUp(arr, i + 1);
}

AStarNode* BinaryHeaps::removeFirstNode(std::vector<AStarNode*>& arr) {
    if (arr.empty()) {
        plat::Log::Error("BinaryHeaps.removeFirstNode: empty heap");
        return nullptr;
    }
    AStarNode* first = arr.front();
    first->heapIndex = -1;
    AStarNode* last = arr.back();
    arr.pop_back();
    if (arr.empty()) return first;
    // The last node fills the root and sinks towards the smaller child: f values 1, 3, 2, 5 become
    // 5, 3, 2 and then 2, 3, 5.
    arr[0] = last;
    last->heapIndex = 0;
    int n = static_cast<int>(arr.size());
    int p = 1;
    for (;;) {
        int l = 2 * p, r = 2 * p + 1;
        int f = arr[static_cast<size_t>(p - 1)]->f;
        if (r <= n) {
            int lf = arr[static_cast<size_t>(l - 1)]->f, rf = arr[static_cast<size_t>(r - 1)]->f;
            if (f < lf && f < rf) break;
            int c = rf < lf ? r : l;
            swapAt(arr, p, c);
            p = c;
        } else if (l <= n) {
            // A lone left child is the last node of the heap, so nothing lies below it after the
            // swap.
            if (f < arr[static_cast<size_t>(l - 1)]->f) break;
            swapAt(arr, p, l);
            break;
        } else {
            break;
        }
    }
    return first;
}
