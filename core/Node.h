#pragma once

// One cell of a search or a path. H is the cost so far and G the estimate to the end.
struct Node {
    int X = 0;
    int Y = 0;
    double H = 0.0;
    double G = 0.0;
    double F = 0.0;
    Node* Parent = nullptr;

    Node() = default;
    Node(int x, int y) : X(x), Y(y) {}
};
