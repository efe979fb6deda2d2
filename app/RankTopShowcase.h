#pragma once

// The ranking's top cell, placed by the host for drive files: no screen of the game places top
// cells yet, so "call ranktop" shows the leading row of the board the ranking screen holds in a
// top cell in place of the screen's list, where the player taps it like any cell, and
// "call ranktop off" puts the list back. Placed again, the same cell draws the board shown then.
struct RankTopShowcase {
    static constexpr const char* kCellPath = "UI/RankingPanel/RankTopCell";
    // False (logged) when the ranking screen is not open or, to place the cell, its board has no rows.
    static bool Place();
    static bool Remove();
};
