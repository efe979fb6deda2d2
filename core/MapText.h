#pragma once
#include <optional>
#include <string>
#include <string_view>

// The "#"-separated grid header both path finders read: two cell counts, two cell sizes, then
// the cells. Anything malformed is logged under the reader's name and yields nothing.
struct MapText {
    int countA = 0;  // cells along x
    int countB = 0;  // cells along z
    int cellWid = 0;
    int cellHeight = 0;
    std::string cells;  // at least countA * countB characters

    // Large enough for any game map; keeps cell arithmetic inside 32 bits.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxCells = 1LL << 24;
    static constexpr int kMaxCellSize = 1 << 16;

    static std::optional<MapText> Parse(std::string_view text, const char* reader);
    // World coordinate to cell index: float division truncated toward zero. Values that no
    // int could hold (or NaN) answer -1, which lies outside every grid.
    static int CellOf(float coord, int cellSize);
    // A world coordinate truncated toward zero; NaN and huge values land far outside any grid.
    static long long Whole(float coord);
};
