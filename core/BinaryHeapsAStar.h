#pragma once
#include "core/AStarNode.h"
#include "platform/runtime/Math.h"

#include <optional>
#include <string>
#include <vector>

// Grid path finder with one node per cell and a binary-heap open list: eight neighbours, step
// costs 10 and 14, no cutting of corners. The path runs from the start cell to the end cell.
class BinaryHeapsAStar {
public:
    // A malformed text is logged and leaves an empty grid: every cell then answers "cannot move".
    explicit BinaryHeapsAStar(const std::string& str);

    bool HasMap() const { return !astarMapArr.empty(); }
    // None for a blocked or off-grid start or target and for an unreachable target.
    std::optional<std::vector<AStarNode>> GetPathList(const plat::Vec3& nowPos, const plat::Vec3& targetPos);
    bool CanMove(const plat::Vec3& nowPos) const;
    bool CanInitMove(const plat::Vec3& nowPos) const;
    bool CanGo(const AStarNode& node) const;
    bool IsSamePoint(const plat::Vec3& nowPos, const plat::Vec3& targetPos) const;
    bool CheckOpenPoint(const plat::Vec3& targetPos) const;
    void AddData(const plat::Vec3& nowPos);
    void RemoveData(const plat::Vec3& nowPos);
    void UpdateMapData(const plat::Vec3& nowPos, const plat::Vec3& targetPos);
    void Cleanup();

    int row = 0;
    int col = 0;
    int cellWid = 1;
    int cellHeight = 1;
    std::vector<int> mapArr;                 // [row][col] as row * col + column: 1 blocked
    std::vector<AStarNode> astarMapArr;      // the current grid
    std::vector<AStarNode> initAstarMapArr;  // the initial grid
    std::vector<AStarNode*> openList;
    std::vector<AStarNode*> closeList;
    AStarNode* startNode = nullptr;
    AStarNode* endNode = nullptr;
    AStarNode* nowNode = nullptr;

private:
    std::optional<std::vector<AStarNode>> wayfinding(int startY, int startX, int endY, int endX);
    void reset();
    void getAroundNode(AStarNode& centerNode, bool aspect);
    void nodeLogic(AStarNode& node, AStarNode& centerNode, int addG);
    int getH(const AStarNode& node) const;

    bool Inside(int y, int x) const { return y >= 0 && y < row && x >= 0 && x < col; }
    AStarNode& At(int y, int x) { return astarMapArr[static_cast<size_t>(y) * static_cast<size_t>(col) + static_cast<size_t>(x)]; }
    // Row and column of a world position.
    void CellOf(const plat::Vec3& p, int& y, int& x) const;
};
