#include <gtest/gtest.h>

#include "core/AStarPath.h"
#include "core/Tools.h"
#include "support/GridFixtures.h"
#include "support/LogCapture.h"

#include <random>
#include <utility>

using testsupport::Centre;
using testsupport::Grid;
using Cells = std::vector<std::pair<int, int>>;

namespace {
Cells CellsOf(const std::vector<Node>& path) {
    Cells c;
    for (const Node& n : path) c.emplace_back(n.X, n.Y);
    return c;
}

// Whether the segment between two cell centres passes through the inside of a wall, by dense
// exact sampling (coordinates in 1/(2N) of a cell; the exact corner point of four cells is
// skipped, since a diagonal move may pass between two walls that touch there).
bool CrossesWall(const Grid& g, const Node& a, const Node& b) {
    long long dx = b.X - a.X, dz = b.Y - a.Y;
    long long n = 64 * (std::llabs(dx) + std::llabs(dz) + 1);
    for (long long k = 1; k < n; ++k) {
        long long x2 = (2LL * a.X + 1) * n + 2 * k * dx, z2 = (2LL * a.Y + 1) * n + 2 * k * dz;
        if (x2 % (2 * n) == 0 && z2 % (2 * n) == 0) continue;
        if (!g.Open(static_cast<int>(x2 / (2 * n)), static_cast<int>(z2 / (2 * n)))) return true;
    }
    return false;
}
} // namespace

TEST(AStarPath, MalformedMapTextsAreLoggedAndLeaveNoWalkableCell) {
    for (const std::string text : {"", "3#3#1#1", "3#x#1#1#000000000", "0#3#1#1#000", "-2#3#1#1#000000",
                                   "3#3#0#1#000000000", "3#3#1#1#0000", "99999#99999#1#1#0"}) {
        testsupport::LogCapture log;
        AStarPath a(text);
        EXPECT_FALSE(a.HasMap()) << text;
        EXPECT_TRUE(log.Contains("AStarPath: bad map text")) << text;
        EXPECT_FALSE(a.CanMove(plat::Vec3{0.5f, 0, 0.5f}));
        EXPECT_FALSE(a.GetPathList(plat::Vec3{0.5f, 0, 0.5f}, plat::Vec3{1.5f, 0, 0.5f}).has_value());
        a.AddData(plat::Vec3{});
        plat::Vec3 hit{0.5f, 2, 0.5f};
        EXPECT_EQ(a.GetCanMovePoint(hit, plat::Vec3{}), hit);
    }
}

TEST(AStarPath, CellsRunAlongZAndOnlyTheDigitOneBlocks) {
    // x = 0 holds "1 2", x = 1 holds "0x0"; the trailing line end is ignored.
    AStarPath a("2#3#10#10#1 20x0\r\n");
    ASSERT_TRUE(a.HasMap());
    EXPECT_FALSE(a.CanMove(plat::Vec3{5, 0, 5}));
    EXPECT_TRUE(a.CanMove(plat::Vec3{5, 0, 15}));
    EXPECT_TRUE(a.CanMove(plat::Vec3{5, 0, 25}));
    EXPECT_TRUE(a.CanMove(plat::Vec3{15, 0, 15}));
    EXPECT_TRUE(a.CanMove(plat::Vec3{-9.5f, 0, 15}));  // truncated toward zero: column 0
    EXPECT_FALSE(a.CanMove(plat::Vec3{-10.5f, 0, 15}));
    EXPECT_FALSE(a.CanMove(plat::Vec3{15, 0, 30}));
    EXPECT_TRUE(a.CanMove(-9LL, 15LL));
    EXPECT_FALSE(a.CanMove(9LL, 9LL));
    EXPECT_TRUE(a.IsSamePoint(plat::Vec3{11, 0, 11}, plat::Vec3{19.9f, 5, 19.9f}));
    EXPECT_FALSE(a.IsSamePoint(plat::Vec3{11, 0, 11}, plat::Vec3{20, 0, 11}));

    testsupport::LogCapture log;
    a.AddData(plat::Vec3{15, 0, 15});
    a.AddData(plat::Vec3{55, 0, 15});
    EXPECT_TRUE(log.Contains("outside the grid"));
    EXPECT_FALSE(a.CanMove(plat::Vec3{15, 0, 15}));
    EXPECT_TRUE(a.CanInitMove(plat::Vec3{15, 0, 15}));
    a.ResetMapData();
    EXPECT_TRUE(a.CanMove(plat::Vec3{15, 0, 15}));
}

TEST(AStarPath, PathRequestCases) {
    Grid g = Grid::FromRows({"....#.",
                             "....#.",
                             "#...##",
                             "......"});
    AStarPath a(g.ColumnText(2, 3));
    testsupport::LogCapture log;
    // Same cell, and a clear straight line: the end cell alone, without a search.
    EXPECT_EQ(CellsOf(*a.GetPathList(Centre(1, 1, 2, 3), plat::Vec3{2.9f, 0, 5.9f})), (Cells{{1, 1}}));
    EXPECT_EQ(CellsOf(*a.GetPathList(Centre(0, 0, 2, 3), Centre(3, 3, 2, 3))), (Cells{{3, 3}}));
    EXPECT_EQ(a.lastNode, nullptr);
    // A start in a wall still gets a path.
    EXPECT_EQ(CellsOf(*a.GetPathList(Centre(0, 2, 2, 3), Centre(1, 2, 2, 3))), (Cells{{1, 2}}));
    // Blocked or off-grid target: none; unreachable open target: empty; off-grid start: none.
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(4, 0, 2, 3)).has_value());
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(6, 0, 2, 3)).has_value());
    auto walled = a.GetPathList(Centre(0, 0, 2, 3), Centre(5, 0, 2, 3));
    ASSERT_TRUE(walled.has_value());
    EXPECT_TRUE(walled->empty());
    EXPECT_FALSE(a.GetPathList(plat::Vec3{-3, 0, 1}, Centre(1, 1, 2, 3)).has_value());
    EXPECT_TRUE(log.Contains("start outside the grid"));
}

TEST(AStarPath, SearchMaySqueezeBetweenCornersAndBreaksTiesByListOrder) {
    Grid g = Grid::FromRows({".#.",
                             "#.#",
                             ".#."});
    AStarPath a(g.ColumnText(1, 1));
    a.Find(Node(0, 0), Node(2, 2));
    ASSERT_NE(a.lastNode, nullptr);
    EXPECT_EQ(a.lastNode->H, 2);
    a.Find(Node(0, 0), Node(2, 0));
    ASSERT_NE(a.lastNode, nullptr);
    EXPECT_EQ(a.lastNode->H, 2);
    EXPECT_EQ(a.lastNode->Parent->X, 1);

    // Around a single wall both sides cost the same; (x + 1, z + 1) comes before (x + 1, z - 1)
    // among the neighbours, so it stands first in the open list and wins.
    Grid tie = Grid::FromRows({"...",
                               ".#.",
                               "..."});
    AStarPath b(tie.ColumnText(1, 1));
    auto path = b.GetPathList(Centre(0, 1), Centre(2, 1));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(CellsOf(*path), (Cells{{1, 2}, {2, 1}}));
}

TEST(AStarPath, LineOfSightStepsThroughEveryCellOnBothAxes) {
    // A diagonal-length step along a row would jump from cell 1 to cell 3 over this wall.
    AStarPath row(Grid::FromRows({"..#."}).ColumnText(1, 1));
    EXPECT_TRUE(row.HasBarrier(Node(0, 0), Node(3, 0)));
    EXPECT_FALSE(row.HasBarrier(Node(3, 0), Node(3, 0)));
    // Cells much shorter along z than along x: a step sized by the width would skip the wall.
    AStarPath tall(Grid::FromRows({".", ".", ".", "#", ".", "."}).ColumnText(4, 1));
    auto path = tall.GetPathList(Centre(0, 0, 4, 1), Centre(0, 5, 4, 1));
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->empty());
    // A shallow line that only clips a wall's corner region is still blocked.
    AStarPath clip(Grid::FromRows({".....",
                                   "..#.."}).ColumnText(1, 1));
    EXPECT_TRUE(clip.HasBarrier(Node(0, 0), Node(4, 1)));
    EXPECT_TRUE(clip.HasBarrier(Node(4, 1), Node(0, 0)));
    EXPECT_FALSE(clip.HasBarrier(Node(0, 0), Node(4, 0)));
}

TEST(AStarPath, FewestMovesOnRandomGridsAndSmoothedPathsNeverCrossAWall) {
    int searched = 0, unreachable = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Grid g = Grid::Random(64, 64, 30, seed);
        AStarPath a(g.ColumnText(1, 1));
        std::mt19937 rng(seed * 7919u);
        for (int q = 0; q < 40; ++q) {
            int sx = static_cast<int>(rng() % 64), sz = static_cast<int>(rng() % 64);
            int ex = static_cast<int>(rng() % 64), ez = static_cast<int>(rng() % 64);
            if (!g.Open(sx, sz) || !g.Open(ex, ez)) continue;
            int best = testsupport::BfsMoves(g, sx, sz, ex, ez);
            a.Find(Node(sx, sz), Node(ex, ez));
            if (best < 0) {
                EXPECT_EQ(a.lastNode, nullptr);
                ++unreachable;
                continue;
            }
            ASSERT_NE(a.lastNode, nullptr) << seed << " " << q;
            EXPECT_EQ(a.lastNode->H, best) << seed << " " << q;
            ++searched;

            auto path = a.GetPathList(Centre(sx, sz), Centre(ex, ez));
            ASSERT_TRUE(path.has_value() && !path->empty());
            EXPECT_EQ(CellsOf({path->back()}), (Cells{{ex, ez}}));
            Node from(sx, sz);
            for (size_t i = 0; i < path->size(); ++i) {
                EXPECT_TRUE(g.Open((*path)[i].X, (*path)[i].Y));
                EXPECT_FALSE(CrossesWall(g, from, (*path)[i])) << seed << " " << q << " leg " << i;
                from = (*path)[i];
                // Smoothing leaves no entry that could see past its successor.
                for (size_t j = i + 2; j < path->size(); ++j) {
                    EXPECT_TRUE(a.HasBarrier((*path)[i], (*path)[j]));
                }
            }
        }
    }
    EXPECT_GT(searched, 200);
    EXPECT_GT(unreachable, 0);
}

TEST(AStarPath, GetCanMovePointPicksTheNearestOpenNeighbour) {
    Grid g = Grid::FromRows({"...",
                             ".#.",
                             "..."});
    AStarPath a(g.ColumnText(2, 2));
    plat::Vec3 open{1.5f, 7, 1.5f};
    EXPECT_EQ(a.GetCanMovePoint(open, plat::Vec3{}), open);
    // Blocked hit at (3, 3): the eight candidates around it; (5, 1) and (5, 3) are equally near
    // the target, and the earlier one wins. The hit's height is kept.
    EXPECT_EQ(a.GetCanMovePoint(plat::Vec3{3.5f, 7, 3.5f}, plat::Vec3{6, 0, 2}), (plat::Vec3{5, 7, 1}));
    EXPECT_EQ(a.GetCanMovePoint(plat::Vec3{3.5f, 7, 3.5f}, plat::Vec3{0, 0, 6}), (plat::Vec3{1, 7, 5}));

    AStarPath walls(Grid::FromRows({"##", "##"}).ColumnText(2, 2));
    plat::Vec3 hit{1, 3, 1};
    EXPECT_EQ(walls.GetCanMovePoint(hit, plat::Vec3{}), hit);
}

TEST(AStarPath, ToolsStepsDiagonallyAwayFromTheEnemy) {
    AStarPath open(Grid::Random(10, 10, 0, 1).ColumnText(1, 1));
    plat::Vec3 hit{5.7f, 2, 5.2f};
    struct Case {
        plat::Vec3 my, enemy, want;
    } cases[] = {
        {{0, 0, 9}, {5, 0, 5}, {4, 0, 6}},  // left of and above the enemy: radius from 1
        {{5, 0, 5}, {5, 0, 5}, {6, 0, 4}},  // equal x counts as right, equal z as below
        {{0, 0, 0}, {5, 0, 5}, {3, 0, 3}},  // left and below: radius from 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::GetCanMovePoint(open, hit, c.my, c.enemy), c.want);
    }
    Grid g = Grid::Random(10, 10, 0, 1);
    g.wall[4 * 10 + 6] = 1;  // (6, 4): the next corner, mirrored in z, is taken
    AStarPath one(g.ColumnText(1, 1));
    EXPECT_EQ(Tools::GetCanMovePoint(one, hit, plat::Vec3{5, 0, 5}, plat::Vec3{5, 0, 5}), (plat::Vec3{6, 0, 6}));

    // Nothing walkable: the last corner tried, blocked as it is.
    AStarPath walls(Grid::Random(10, 10, 100, 1).ColumnText(1, 1));
    EXPECT_EQ(Tools::GetCanMovePoint(walls, hit, plat::Vec3{5, 0, 5}, plat::Vec3{5, 0, 5}), (plat::Vec3{2, 0, 8}));
}
