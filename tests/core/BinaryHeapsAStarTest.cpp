/*
 * Drives the grid path search from map texts through to finished paths. A map text holds a name, a
 * colon, then columns, rows, cell width, cell depth and one character per cell, separated by '#'.
 * World positions are divided by the cell size to find a cell, and paths come back as nodes whose
 * g is the cost so far, 10 for a straight step and 14 for a diagonal. Fixed grids pin exact routes
 * and refusals, while random grids compare the cost with a separate uniform-cost search.
 */
#include <gtest/gtest.h>

#include "core/BinaryHeapsAStar.h"
#include "support/GridFixtures.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <random>
#include <utility>

using testsupport::Centre;
using testsupport::Grid;
using Cells = std::vector<std::pair<int, int>>;

namespace {
Cells CellsOf(const std::vector<AStarNode>& path) {
    Cells c;
    for (const AStarNode& n : path) c.emplace_back(n.x, n.y);
    return c;
}
} // namespace

TEST(BinaryHeapsAStar, ReadsOnlyTheSecondPartOfTheFirstLineAndOnlyZeroIsOpen) {
    // The cells "0 0012" fill two rows of three: '0', ' ', '0' and then '0', '1', '2'. The 9#9
    // header after the line break must have no effect.
    BinaryHeapsAStar a("level 3:3#2#2#5#0 0012:ignored\r\nother:9#9#1#1#0");
    ASSERT_TRUE(a.HasMap());
    EXPECT_EQ(a.col, 3);
    EXPECT_EQ(a.row, 2);
    EXPECT_TRUE(a.CanMove(plat::Vec3{1, 0, 1}));     // row 0, column 0: "0"
    EXPECT_FALSE(a.CanMove(plat::Vec3{3, 0, 1}));    // row 0, column 1: " "
    EXPECT_TRUE(a.CanMove(plat::Vec3{5, 0, 1}));
    EXPECT_TRUE(a.CanMove(plat::Vec3{1, 0, 6}));     // row 1, column 0
    EXPECT_FALSE(a.CanMove(plat::Vec3{3, 0, 6}));    // "1"
    EXPECT_FALSE(a.CanMove(plat::Vec3{5, 0, 6}));    // "2"
    // -1.5 / 2 is -0.75, which truncates to column 0, so a strip just left of the grid still
    // counts as its first column.
    EXPECT_TRUE(a.CanMove(plat::Vec3{-1.5f, 0, 1}));  // truncated toward zero
    // 10 / 5 gives row 2, one past the last row of a two-row map.
    EXPECT_FALSE(a.CanMove(plat::Vec3{1, 0, 10}));
    EXPECT_TRUE(a.CanInitMove(plat::Vec3{1, 0, 1}));
    EXPECT_TRUE(a.IsSamePoint(plat::Vec3{0, 0, 0}, plat::Vec3{1.9f, 3, 4.9f}));
}

TEST(BinaryHeapsAStar, MalformedMapTextsAreLoggedAndLeaveAnEmptyGrid) {
    // In order: no colon, nothing after the colon, five cells where nine are needed, a column
    // count that is not a number, and a negative cell depth.
    for (const std::string text : {"3#3#1#1#000000000", "a:", "a:3#3#1#1#00000", "a:x#3#1#1#000000000",
                                   "a:3#3#1#-1#000000000"}) {
        testsupport::LogCapture log;
        BinaryHeapsAStar a(text);
        EXPECT_FALSE(a.HasMap()) << text;
        EXPECT_TRUE(log.Contains("BinaryHeapsAStar: bad map text")) << text;
        EXPECT_FALSE(a.CanMove(plat::Vec3{0.5f, 0, 0.5f}));
        EXPECT_FALSE(a.GetPathList(plat::Vec3{0.5f, 0, 0.5f}, plat::Vec3{0.5f, 0, 0.5f}).has_value());
        a.RemoveData(plat::Vec3{});
    }
}

TEST(BinaryHeapsAStar, PathRequestCases) {
    Grid g = Grid::FromRows({"...#.",
                             ".#.#.",
                             "...#."});
    BinaryHeapsAStar a(g.RowText(2, 3));
    EXPECT_EQ(CellsOf(*a.GetPathList(Centre(2, 1, 2, 3), Centre(2, 1, 2, 3))), (Cells{{2, 1}}));
    // The diagonal from (1, 2) to (2, 1) would pass the wall at (1, 1): straight steps instead.
    // Start and end are both in the path.
    auto path = a.GetPathList(Centre(0, 2, 2, 3), Centre(2, 1, 2, 3));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(CellsOf(*path), (Cells{{0, 2}, {1, 2}, {2, 2}, {2, 1}}));
    // Three straight steps at 10 each; the start cell itself costs nothing.
    EXPECT_EQ(path->back().g, 30);

    testsupport::LogCapture log;
    EXPECT_FALSE(a.GetPathList(Centre(1, 1, 2, 3), Centre(0, 0, 2, 3)).has_value());  // blocked start
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(3, 0, 2, 3)).has_value());  // blocked target
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(5, 0, 2, 3)).has_value());  // off the grid
    // Column 3 is wall in all three rows, so the open cell (4, 0) can't be reached from the left
    // side.
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(4, 0, 2, 3)).has_value());  // unreachable
    // -4 / 3 truncates to row -1. A z between -3 and 0 would still land in row 0 and be accepted.
    EXPECT_FALSE(a.GetPathList(plat::Vec3{0, 0, -4}, Centre(0, 0, 2, 3)).has_value());  // start off the grid
    EXPECT_TRUE(log.Contains("off the grid"));

    // The end closes on the very step that empties the heap.
    BinaryHeapsAStar corridor("c:2#1#1#1#00");
    EXPECT_EQ(CellsOf(*corridor.GetPathList(Centre(0, 0), Centre(1, 0))), (Cells{{0, 0}, {1, 0}}));

    a.UpdateMapData(Centre(0, 0, 2, 3), plat::Vec3{});
    a.RemoveData(plat::Vec3{-50, 0, 0});
    EXPECT_TRUE(log.Contains("RemoveData: position outside the grid"));
    a.Cleanup();
    EXPECT_FALSE(a.CanMove(Centre(0, 0, 2, 3)));
    EXPECT_FALSE(a.GetPathList(Centre(0, 0, 2, 3), Centre(2, 0, 2, 3)).has_value());
}

TEST(BinaryHeapsAStar, NoCornerCuttingAndTiesGoToTheFirstQueued) {
    // The diagonal is open but a cell beside it is not: two straight steps instead.
    BinaryHeapsAStar corner(Grid::FromRows({".#", ".."}).RowText(1, 1));
    EXPECT_EQ(CellsOf(*corner.GetPathList(Centre(0, 0), Centre(1, 1))), (Cells{{0, 0}, {0, 1}, {1, 1}}));
    // Both ways around the wall cost 40; "up" is queued before "down" and is expanded first.
    BinaryHeapsAStar tie(Grid::FromRows({"...", ".#.", "..."}).RowText(1, 1));
    // Going diagonally from (0, 1) to (1, 0) would touch the wall at (1, 1), so either way round
    // takes four straight steps. A change in neighbour order or in the heap's tie handling shows
    // up here.
    EXPECT_EQ(CellsOf(*tie.GetPathList(Centre(0, 1), Centre(2, 1))),
              (Cells{{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}));
}

TEST(BinaryHeapsAStar, CheapestPathOnRandomGrids) {
    // These counters stop the test from passing without real work: at most 12 * 40 = 480 queries
    // run, and those with a blocked end are skipped.
    int searched = 0, unreachable = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Grid g = Grid::Random(64, 64, 30, seed);
        BinaryHeapsAStar a(g.RowText(3, 2));
        std::mt19937 rng(seed * 104729u);
        for (int q = 0; q < 40; ++q) {
            int sx = static_cast<int>(rng() % 64), sz = static_cast<int>(rng() % 64);
            int ex = static_cast<int>(rng() % 64), ez = static_cast<int>(rng() % 64);
            if (!g.Open(sx, sz) || !g.Open(ex, ez)) continue;
            // A negative result means that no route exists, and the search under test must then
            // return no path.
            int best = testsupport::UniformCost(g, sx, sz, ex, ez);
            auto path = a.GetPathList(Centre(sx, sz, 3, 2), Centre(ex, ez, 3, 2));
            if (best < 0) {
                EXPECT_FALSE(path.has_value());
                ++unreachable;
                continue;
            }
            ASSERT_TRUE(path.has_value()) << seed << " " << q;
            ++searched;
            ASSERT_EQ(CellsOf({path->front()}), (Cells{{sx, sz}}));
            ASSERT_EQ(CellsOf({path->back()}), (Cells{{ex, ez}}));
            // Recount the cost from the steps themselves, checking each step is a legal move.
            int cost = 0;
            for (size_t i = 1; i < path->size(); ++i) {
                const AStarNode &p = (*path)[i - 1], &n = (*path)[i];
                int dx = n.x - p.x, dz = n.y - p.y;
                ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 && (dx || dz));
                ASSERT_TRUE(g.Open(n.x, n.y));
                if (dx && dz) {
                    // A diagonal step needs both cells beside it open, the same rule the fixed
                    // corner case checks.
                    ASSERT_TRUE(g.Open(p.x + dx, p.y) && g.Open(p.x, p.y + dz));
                }
                cost += dx && dz ? 14 : 10;
            }
            // Only the cost is compared, since two different routes can be equally cheap. For
            // example, two diagonals and one straight step cost 38.
            EXPECT_EQ(cost, best) << seed << " " << q;
        }
    }
    EXPECT_GT(searched, 200);
    EXPECT_GT(unreachable, 0);
}
