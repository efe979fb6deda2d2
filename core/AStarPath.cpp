/*
 * Turns world positions into grid cells, answers whether a cell is free and finds paths between
 * cells. GetPathList tries the straight line first; if HasBarrier finds it blocked, Find runs
 * StartFind, which links nodes through Parent, and GetMoveList reads that chain back and smooths
 * it. The search state lives in members that each request overwrites, so a second request
 * invalidates the node pointers of the first. AddData blocks cells in MapData only, while initData
 * keeps the loaded state that ResetMapData restores.
 */
#include "core/AStarPath.h"

#include "core/MapText.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Min-heap on F, then on list position.
struct Later {
    // The standard heap functions keep the greatest element on top, so the comparison is reversed
    // to bring the smallest F there. Of two entries with F 5 and orders 2 and 7, the one with
    // order 2 is popped first.
    template <typename E>
    bool operator()(const E& a, const E& b) const {
        if (a.F != b.F) return a.F > b.F;
        return a.order > b.order;
    }
};
} // namespace

AStarPath::AStarPath(const std::string& str) {
    auto text = MapText::Parse(str, "AStarPath");
    // The cell sizes keep their default of 1 here, so the divisions in CanMove stay defined
    // without a map.
    if (!text) return;
    xNum = text->countA;
    yNum = text->countB;
    cellWid = text->cellWid;
    cellHeight = text->cellHeight;
    std::vector<int> cells(text->cells.size());
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = text->cells[i] == '1' ? 1 : 0;
    map = std::make_unique<Map>(xNum, yNum, std::move(cells));
}

Node AStarPath::CellNode(const plat::Vec3& p) const {
    return Node(MapText::CellOf(p.x, cellWid), MapText::CellOf(p.z, cellHeight));
}

void AStarPath::AddData(const plat::Vec3& nowPos) {
    Node c = CellNode(nowPos);
    if (!map || !map->Inside(c.X, c.Y)) {
        plat::Log::Error("AStarPath.AddData: position outside the grid ignored");
        return;
    }
    map->MapData[static_cast<size_t>(map->Index(c.X, c.Y))] = 1;
}

void AStarPath::ResetMapData() {
    if (map) map->MapData = map->initData;
}

bool AStarPath::CanMove(const plat::Vec3& nowPos) const { return CanGo(CellNode(nowPos)); }

bool AStarPath::CanMove(long long x, long long z) const {
    long long cx = x / cellWid, cz = z / cellHeight;
    // The range is checked before narrowing, since a huge coordinate could otherwise wrap round to
    // a cell inside the grid.
    if (cx < INT_MIN || cx > INT_MAX || cz < INT_MIN || cz > INT_MAX) return false;
    return CanGo(Node(static_cast<int>(cx), static_cast<int>(cz)));
}

// Reads initData, so cells blocked later by AddData still count as free here.
bool AStarPath::CanInitMove(const plat::Vec3& nowPos) const {
    Node c = CellNode(nowPos);
    return map && map->Inside(c.X, c.Y) && map->initData[static_cast<size_t>(map->Index(c.X, c.Y))] == 0;
}

bool AStarPath::CanGo(const Node& node) const {
    return map && map->Inside(node.X, node.Y) &&
           map->MapData[static_cast<size_t>(map->Index(node.X, node.Y))] != 1;
}

bool AStarPath::IsSamePoint(const plat::Vec3& nowPos, const plat::Vec3& targetPos) const {
    Node a = CellNode(nowPos), b = CellNode(targetPos);
    return a.X == b.X && a.Y == b.Y;
}

bool AStarPath::CheckOpenPoint(const plat::Vec3& targetPos) const { return CanMove(targetPos); }

bool AStarPath::IsCanGoto(const Node& node) const { return CanGo(node); }

std::optional<std::vector<Node>> AStarPath::GetPathList(const plat::Vec3& nowPos, const plat::Vec3& targetPos) {
    // Also rules out a null map, which the Inside call below relies on.
    if (!CheckOpenPoint(targetPos)) return std::nullopt;
    Node start = CellNode(nowPos), end = CellNode(targetPos);
    if (!map->Inside(start.X, start.Y)) {
        plat::Log::Error("AStarPath.GetPathList: start outside the grid");
        return std::nullopt;
    }
    // The start cell itself is never tested, so a walker standing on a blocked cell can still
    // leave it. If start and target share a cell there is no barrier, and the path is that one
    // cell.
    if (HasBarrier(start, end)) {
        Find(start, end);
    } else {
        nodes_.clear();
        startNode = NewNode(start);
        endNode = NewNode(end);
        lastNode = nullptr;
        moveList.assign(1, endNode);
    }
    std::vector<Node> path;
    path.reserve(moveList.size());
    for (Node* n : moveList) path.push_back(*n);
    return path;
}

bool AStarPath::HasBarrier(const Node& startN, const Node& endN) const {
    // Walks every cell the segment between the two centres passes through, in coordinates of
    // half cells, so the result does not depend on the cell size along either axis. A segment
    // through the exact corner of four cells goes on diagonally, as the search itself may.
    if (!map) return true;
    // From (0,0) to (2,1), adx is 4 and adz is 2. The products compared are 2 and 4, so x steps to
    // (1,0); then 6 and 4, so z steps to (1,1); then 6 and 12, so x steps to (2,1).
    long long dx = 2LL * (endN.X - startN.X), dz = 2LL * (endN.Y - startN.Y);
    long long adx = std::llabs(dx), adz = std::llabs(dz);
    int sx = dx > 0 ? 1 : -1, sz = dz > 0 ? 1 : -1;
    // Distance (in half cells) from the start to the next grid line on each axis.
    long long toX = 1, toZ = 1;
    int cx = startN.X, cz = startN.Y;
    while (cx != endN.X || cz != endN.Y) {
        // Compare toX / adx with toZ / adz without dividing; an axis without movement never crosses.
        long long lhs = adx == 0 ? LLONG_MAX : toX * adz;
        long long rhs = adz == 0 ? LLONG_MAX : toZ * adx;
        if (adx == 0) {
            cz += sz;
            toZ += 2;
        } else if (adz == 0) {
            cx += sx;
            toX += 2;
        } else if (lhs < rhs) {
            cx += sx;
            toX += 2;
        } else if (rhs < lhs) {
            cz += sz;
            toZ += 2;
        } else {
            // On a tie both axes step at once and the two cells beside the corner are not tested,
            // so a line may pass between two blocked cells that touch diagonally.
            cx += sx;
            cz += sz;
            toX += 2;
            toZ += 2;
        }
        if (!map->Inside(cx, cz)) return true;
        if (map->MapData[static_cast<size_t>(map->Index(cx, cz))] == 1) return true;
    }
    return false;
}

Node* AStarPath::NewNode(const Node& n) {
    nodes_.push_back(n);
    return &nodes_.back();
}

// G is the estimate to endNode and H the moves made so far, the reverse of the usual naming. H and
// endNode must be set before the call.
void AStarPath::SetFG(Node& node) const {
    // Every move counts 1, diagonals included, so the fewest moves on an open grid is the larger
    // axis distance; a straight-line estimate would exceed it and miss shorter paths.
    node.G = std::max(std::abs(node.X - endNode->X), std::abs(node.Y - endNode->Y));
    node.F = node.G + node.H;
}

// Replacing openAt_ is what makes an earlier heap entry for the same cell stale. The entry carries
// its own copy of F, so the heap order does not depend on the node afterwards.
void AStarPath::Open(Node* node, uint64_t order) {
    size_t cell = static_cast<size_t>(map->Index(node->X, node->Y));
    openAt_[cell] = node;
    openOrder_[cell] = order;
    openHeap_.push_back({node->F, order, node});
    std::push_heap(openHeap_.begin(), openHeap_.end(), Later{});
}

void AStarPath::Find(const Node& start, const Node& end) {
    // moveList and lastNode point into nodes_, so all three are reset together, before any early
    // return.
    nodes_.clear();
    moveList.clear();
    lastNode = nullptr;
    if (!map || !map->Inside(start.X, start.Y) || !map->Inside(end.X, end.Y)) {
        plat::Log::Error("AStarPath.Find: cell outside the grid");
        startNode = endNode = nullptr;
        return;
    }
    startNode = NewNode(Node(start.X, start.Y));
    endNode = NewNode(Node(end.X, end.Y));
    StartFind();
    GetMoveList();
}

void AStarPath::StartFind() {
    size_t cells = static_cast<size_t>(xNum) * static_cast<size_t>(yNum);
    openHeap_.clear();
    openAt_.assign(cells, nullptr);
    openOrder_.assign(cells, 0);
    closedAt_.assign(cells, nullptr);
    nextOrder_ = 0;

    startNode->H = 0;
    SetFG(*startNode);
    startNode->Parent = nullptr;
    Open(startNode, nextOrder_++);

    // Straight steps come before diagonal ones, so among new neighbours with equal F the straight
    // ones get the lower order and are expanded first.
    static const int kStep[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    Node* around[8];
    bool known[8];
    while (!openHeap_.empty()) {
        std::pop_heap(openHeap_.begin(), openHeap_.end(), Later{});
        OpenEntry top = openHeap_.back();
        openHeap_.pop_back();
        Node* current = top.node;
        size_t curCell = static_cast<size_t>(map->Index(current->X, current->Y));
        // Say a cell was opened with F 9 and again with F 7. The second entry pops first and
        // closes the cell, so when the first one surfaces openAt_ no longer holds its node.
        if (openAt_[curCell] != current) continue;  // replaced by a cheaper node of the same cell
        // The search ends when the target is popped, not when it is first seen. If the heap runs
        // empty instead, lastNode stays null and the path is empty.
        if (current->X == endNode->X && current->Y == endNode->Y) {
            lastNode = current;
            break;
        }
        int count = 0;
        for (const auto& step : kStep) {
            Node probe(current->X + step[0], current->Y + step[1]);
            if (!IsCanGoto(probe)) continue;
            Node* n = NewNode(probe);
            n->H = current->H + 1;
            SetFG(*n);
            around[count] = n;
            known[count] = false;
            ++count;
        }
        // A cheaper node for a cell already open takes that entry's place in the list; one for
        // a closed cell reopens it at the end of the list.
        for (int k = 0; k < count; ++k) {
            Node* n = around[k];
            size_t cell = static_cast<size_t>(map->Index(n->X, n->Y));
            if (Node* open = openAt_[cell]) {
                known[k] = true;
                // Both nodes stand on the same cell and have the same G, so a smaller F means
                // fewer moves. Passing the old order keeps the place among ties; an equal cost
                // changes nothing.
                if (n->F < open->F) Open(n, openOrder_[cell]);
            } else if (Node* closed = closedAt_[cell]) {
                known[k] = true;
                if (n->F < closed->F) {
                    // Cleared so that a cell is never open and closed at once; the reopened node
                    // will be expanded again.
                    closedAt_[cell] = nullptr;
                    Open(n, nextOrder_++);
                }
            }
        }
        for (int k = 0; k < count; ++k) {
            // Parent is set on the discarded nodes too, which has no effect because no list holds
            // them.
            around[k]->Parent = current;
            if (!known[k]) Open(around[k], nextOrder_++);
        }
        openAt_[curCell] = nullptr;
        closedAt_[curCell] = current;
    }
}

void AStarPath::GetMoveList() {
    moveList.clear();
    if (!lastNode) return;
    // The start is the only node without a Parent; it ends the walk and stays out of the list.
    for (Node* n = lastNode; n->Parent; n = n->Parent) moveList.push_back(n);
    std::reverse(moveList.begin(), moveList.end());
    // Drop the corners that a straight line can skip; the leg from the start is kept as it is.
    for (size_t j = 0; j + 2 < moveList.size(); ++j) {
        // Tries the farthest node first, so the longest clear leg wins. With nodes 0 to 4 and a
        // clear line from 0 to 3, nodes 1 and 2 go and 0, 3, 4 remain. As i never drops below 2,
        // the unsigned index cannot wrap.
        for (size_t i = moveList.size() - 1; i >= j + 2; --i) {
            if (!HasBarrier(*moveList[j], *moveList[i])) {
                moveList.erase(moveList.begin() + static_cast<long>(j) + 1, moveList.begin() + static_cast<long>(i));
                break;
            }
        }
    }
}

plat::Vec3 AStarPath::GetCanMovePoint(const plat::Vec3& hitPoint, const plat::Vec3& targetPoint) const {
    long long hx = MapText::Whole(hitPoint.x), hz = MapText::Whole(hitPoint.z);
    if (CanMove(hx, hz)) return hitPoint;
    struct Candidate {
        long long x, z;
    };
    std::vector<Candidate> list;
    // Searches squares of 3, 5 and 7 cells a side, offsets up to 1, 2 and 3, until eight free
    // points are found. Each larger square covers the smaller one again, so a point can be listed
    // twice; the strict comparison below then keeps the first.
    for (int s = 3; s <= 7 && list.size() < 8; s += 2) {
        int half = (s - 1) / 2;
        for (int oz = -half; oz <= half && list.size() < 8; ++oz) {
            for (int ox = -half; ox <= half && list.size() < 8; ++ox) {
                long long x = hx + static_cast<long long>(cellWid) * ox;
                long long z = hz + static_cast<long long>(cellWid) * oz;
                if (CanMove(x, z)) list.push_back({x, z});
            }
        }
    }
    // With nothing free nearby the blocked point itself is returned, so callers cannot take the
    // result as walkable.
    if (list.empty()) return hitPoint;
    const Candidate* best = nullptr;
    float bestDist = 0;
    for (const auto& c : list) {
        float d = plat::Vec3::Distance(plat::Vec3(static_cast<float>(c.x), 0.0f, static_cast<float>(c.z)), targetPoint);
        if (!best || d < bestDist) {
            best = &c;
            bestDist = d;
        }
    }
    return plat::Vec3{static_cast<float>(best->x), hitPoint.y, static_cast<float>(best->z)};
}
