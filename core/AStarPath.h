#pragma once
#include "core/Map.h"
#include "core/Node.h"
#include "platform/runtime/Math.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Walking paths on the ground grid of a map text: a straight line when nothing blocks it,
// otherwise an eight-neighbour search followed by smoothing. One request at a time; the nodes of
// a path stay valid until the next request.
class AStarPath {
public:
    // A malformed text is logged and leaves no map: every cell then answers "cannot move".
    explicit AStarPath(const std::string& str);

    bool HasMap() const { return map != nullptr; }
    void AddData(const plat::Vec3& nowPos);
    void ResetMapData();
    bool CanMove(const plat::Vec3& nowPos) const;
    // World coordinates as integers; the cell is found by integer division.
    bool CanMove(long long x, long long z) const;
    bool CanInitMove(const plat::Vec3& nowPos) const;
    bool CanGo(const Node& node) const;
    bool IsSamePoint(const plat::Vec3& nowPos, const plat::Vec3& targetPos) const;
    bool CheckOpenPoint(const plat::Vec3& targetPos) const;
    // None for a target that is blocked or off the grid (or a start off the grid); an empty
    // list when the target cannot be reached. The path holds the cells after the start.
    std::optional<std::vector<Node>> GetPathList(const plat::Vec3& nowPos, const plat::Vec3& targetPos);
    plat::Vec3 GetCanMovePoint(const plat::Vec3& hitPoint, const plat::Vec3& targetPoint) const;

    // Search between two cells; leaves the smoothed path in moveList and the reached end in
    // lastNode (its H is the number of moves).
    void Find(const Node& start, const Node& end);
    bool IsCanGoto(const Node& node) const;
    // Whether the straight line between the two cell centres enters a blocked cell.
    bool HasBarrier(const Node& startN, const Node& endN) const;

    std::unique_ptr<Map> map;
    int xNum = 0;
    int yNum = 0;
    int cellWid = 1;
    int cellHeight = 1;
    Node* startNode = nullptr;
    Node* endNode = nullptr;
    Node* lastNode = nullptr;
    std::vector<Node*> moveList;

private:
    struct OpenEntry {
        double F;
        uint64_t order;  // position in the open list: earlier entries win ties
        Node* node;
    };

    Node CellNode(const plat::Vec3& p) const;
    Node* NewNode(const Node& n);
    void SetFG(Node& node) const;
    void StartFind();
    void Open(Node* node, uint64_t order);
    void GetMoveList();

    // Every node of the current request; a deque keeps their addresses stable.
    std::deque<Node> nodes_;
    // The open list as a heap on (F, list position), and the one open or closed node of each
    // cell. A replaced open node leaves a stale heap entry that is skipped when popped.
    std::vector<OpenEntry> openHeap_;
    std::vector<Node*> openAt_;
    std::vector<uint64_t> openOrder_;
    std::vector<Node*> closedAt_;
    uint64_t nextOrder_ = 0;
};
