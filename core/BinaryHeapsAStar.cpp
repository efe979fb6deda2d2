/*
 * Finds paths over a grid parsed from map text, using A* with the open list held by BinaryHeaps.
 * GetPathList turns world positions into cells and hands them to wayfinding, which closes the
 * cheapest open node and offers its neighbours through getAroundNode and nodeLogic until the end
 * cell is closed. Search state lives in the grid nodes themselves, so each search starts with a
 * reset and a finder can run only one search at a time. The lists and node pointers refer into
 * astarMapArr, which must not be resized while they are in use.
 */
#include "core/BinaryHeapsAStar.h"

#include "core/BinaryHeaps.h"
#include "core/MapText.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdlib>

// Only the part between the first and second colon of the line is parsed: "a:b:c" hands "b" to
// MapText. Each early return leaves row and col at 0, so Inside refuses every cell.
BinaryHeapsAStar::BinaryHeapsAStar(const std::string& str) {
    std::string_view line(str);
    line = line.substr(0, line.find('\r'));
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        plat::Log::Error("BinaryHeapsAStar: bad map text: no \":\" in the first line");
        return;
    }
    std::string_view body = line.substr(colon + 1);
    body = body.substr(0, body.find(':'));
    auto text = MapText::Parse(body, "BinaryHeapsAStar");
    if (!text) return;
    col = text->countA;
    row = text->countB;
    cellWid = text->cellWid;
    cellHeight = text->cellHeight;
    size_t cells = static_cast<size_t>(row) * static_cast<size_t>(col);
    mapArr.resize(cells);
    astarMapArr.reserve(cells);
    for (int i = 0; i < row; ++i) {
        for (int j = 0; j < col; ++j) {
            // Cells are stored row by row: with col 10, row 2 and column 3 give index 23. The
            // casts come before the product so that it is not computed in int.
            size_t k = static_cast<size_t>(i) * static_cast<size_t>(col) + static_cast<size_t>(j);
            mapArr[k] = text->cells[k] == '0' ? 0 : 1;
            astarMapArr.emplace_back(j, i, mapArr[k]);
        }
    }
    initAstarMapArr = astarMapArr;
}

// World x selects the column and world z the row; the height p.y plays no part. The outputs come
// row first, and may lie off the grid, so callers check Inside before indexing.
void BinaryHeapsAStar::CellOf(const plat::Vec3& p, int& y, int& x) const {
    x = MapText::CellOf(p.x, cellWid);
    y = MapText::CellOf(p.z, cellHeight);
}

bool BinaryHeapsAStar::CanMove(const plat::Vec3& nowPos) const {
    int y, x;
    CellOf(nowPos, y, x);
    return Inside(y, x) && mapArr[static_cast<size_t>(y) * static_cast<size_t>(col) + static_cast<size_t>(x)] == 0;
}

bool BinaryHeapsAStar::CanInitMove(const plat::Vec3& nowPos) const { return CanMove(nowPos); }

// Reads the current grid, as the search does, whereas CanMove reads mapArr, which RemoveData
// leaves untouched.
bool BinaryHeapsAStar::CanGo(const AStarNode& node) const {
    return Inside(node.y, node.x) &&
           astarMapArr[static_cast<size_t>(node.y) * static_cast<size_t>(col) + static_cast<size_t>(node.x)].type == 0;
}

bool BinaryHeapsAStar::IsSamePoint(const plat::Vec3& nowPos, const plat::Vec3& targetPos) const {
    int ay, ax, by, bx;
    CellOf(nowPos, ay, ax);
    CellOf(targetPos, by, bx);
    return ay == by && ax == bx;
}

bool BinaryHeapsAStar::CheckOpenPoint(const plat::Vec3& targetPos) const { return CanMove(targetPos); }

void BinaryHeapsAStar::AddData(const plat::Vec3&) {}

void BinaryHeapsAStar::RemoveData(const plat::Vec3& nowPos) {
    int y, x;
    CellOf(nowPos, y, x);
    if (!Inside(y, x)) {
        plat::Log::Error("BinaryHeapsAStar.RemoveData: position outside the grid ignored");
        return;
    }
    size_t k = static_cast<size_t>(y) * static_cast<size_t>(col) + static_cast<size_t>(x);
    // Only a cell that was open in the initial grid is reopened, so the map's own walls stay
    // blocked.
    if (initAstarMapArr[k].type == 0) astarMapArr[k].type = 0;
}

void BinaryHeapsAStar::UpdateMapData(const plat::Vec3& nowPos, const plat::Vec3&) { RemoveData(nowPos); }

void BinaryHeapsAStar::Cleanup() {
    mapArr.clear();
    astarMapArr.clear();
    initAstarMapArr.clear();
    openList.clear();
    closeList.clear();
    // With zero rows and columns Inside fails for every position, so later queries never index the
    // emptied vectors. The node pointers are dropped because they pointed into astarMapArr.
    row = col = 0;
    startNode = endNode = nowNode = nullptr;
}

std::optional<std::vector<AStarNode>> BinaryHeapsAStar::GetPathList(const plat::Vec3& nowPos, const plat::Vec3& targetPos) {
    // An off-grid or blocked target ends here without a log entry, so the off-grid error in
    // wayfinding is left for the start position.
    if (!CheckOpenPoint(targetPos)) return std::nullopt;
    int sy, sx, ey, ex;
    CellOf(nowPos, sy, sx);
    CellOf(targetPos, ey, ex);
    return wayfinding(sy, sx, ey, ex);
}

void BinaryHeapsAStar::reset() {
    openList.clear();
    closeList.clear();
    for (auto& n : astarMapArr) n.reset();
}

// inList drives the search: 0 is untouched, 1 open, 2 closed. The loop ends when the end node is
// closed rather than when it is first seen, since a cheaper way to it may still turn up while it
// is open. An open list that runs empty first means the target is unreachable. Equal start and end
// cells give a path of that one cell.
std::optional<std::vector<AStarNode>> BinaryHeapsAStar::wayfinding(int startY, int startX, int endY, int endX) {
    reset();
    if (!Inside(startY, startX) || !Inside(endY, endX)) {
        plat::Log::Error("BinaryHeapsAStar: path request off the grid");
        startNode = endNode = nowNode = nullptr;
        return std::nullopt;
    }
    startNode = &At(startY, startX);
    endNode = &At(endY, endX);
    if (startNode->type != 0 || endNode->type != 0) return std::nullopt;
    nowNode = startNode;
    BinaryHeaps::addNewNode(openList, startNode);
    while (endNode->inList != 2 && !openList.empty()) {
        nowNode = BinaryHeaps::removeFirstNode(openList);
        nowNode->inList = 2;
        closeList.push_back(nowNode);
        getAroundNode(*nowNode, true);
    }
    if (endNode->inList != 2) return std::nullopt;
    std::vector<AStarNode> path;
    // The parent links run from end to start, so the collected path is reversed. The nodes are
    // copied, which keeps the path's cells and costs when the next search resets the grid.
    for (AStarNode* n = endNode; n; n = n->parentNode) path.push_back(*n);
    std::reverse(path.begin(), path.end());
    return path;
}

// Sides must be handled before corners, because a corner is offered only if both sides next to it
// are open. With the upper cell blocked, neither upper diagonal is tried.
void BinaryHeapsAStar::getAroundNode(AStarNode& centerNode, bool aspect) {
    int x = centerNode.x, y = centerNode.y;
    // A side counts as open when its cell is open, closed or not.
    bool up = false, down = false, left = false, right = false;
    auto side = [&](bool exists, int cy, int cx, bool& open) {
        if (!exists) return;
        AStarNode& n = At(cy, cx);
        if (n.type != 0) return;
        open = true;
        nodeLogic(n, centerNode, 10);
    };
    side(y >= 1, y - 1, x, up);
    side(y < row - 1, y + 1, x, down);
    side(x >= 1, y, x - 1, left);
    side(x < col - 1, y, x + 1, right);
    if (!aspect) return;
    auto corner = [&](bool sidesOpen, int cy, int cx) {
        if (!sidesOpen) return;
        AStarNode& n = At(cy, cx);
        if (n.type == 0) nodeLogic(n, centerNode, 14);
    };
    corner(up && left, y - 1, x - 1);
    corner(up && right, y - 1, x + 1);
    corner(down && left, y + 1, x - 1);
    corner(down && right, y + 1, x + 1);
}

void BinaryHeapsAStar::nodeLogic(AStarNode& node, AStarNode& centerNode, int addG) {
    // getH never overestimates and never falls by more than a step costs, so a closed node already
    // has its cheapest g and need not be reopened.
    if (node.inList == 2) return;
    if (node.inList == 0) {
        node.inList = 1;
        node.parentNode = &centerNode;
        node.g = centerNode.g + addG;
        node.h = getH(node);
        // f must be set before the node enters the heap, which sorts by it at once.
        node.f = node.g + node.h;
        BinaryHeaps::addNewNode(openList, &node);
        return;
    }
    int newG = centerNode.g + addG;
    // A node opened at g 30 drops to 24 when a centre with g 14 reaches it by a straight step. h
    // depends only on the cell, so f falls by the same 6 and the node can only move up in the
    // heap.
    if (newG < node.g) {
        node.g = newG;
        node.f = newG + node.h;
        node.parentNode = &centerNode;
        BinaryHeaps::updateNode(openList, &node);
    }
}

int BinaryHeapsAStar::getH(const AStarNode& node) const {
    // The cost over open ground: diagonal steps (14) while both axes differ, then straight ones
    // (10). Counting every step as 10 per axis would overestimate and miss cheaper paths.
    int dx = std::abs(endNode->x - node.x), dy = std::abs(endNode->y - node.y);
    // For dx 5 and dy 2 this gives 14 * 2 + 10 * 3 = 58.
    return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
}
