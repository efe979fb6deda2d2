#pragma once
#include <cstdint>

#include "home/stage/InsertionMap.h"

// One layer of a home stage's tile grid: row -> column -> tile state. A tile exists when both
// keys are present. Pieces of layer 0 and layer 1 never block one another.
class StageMap {
public:
    // Tile states; only kFree lets a piece onto a tile, and 1 and 2 are told apart nowhere.
    static constexpr int32_t kFree = 0, kBlocked = -1, kLoaded = 1, kDropped = 2;

    int32_t id = 0; // the layer, 0 or 1
    InsertionMap<int32_t, InsertionMap<int32_t, int32_t>> map;

    void Init(int32_t layer) { id = layer; }
    // Sets (or overwrites) the state of row y, column x.
    void AddPos(int32_t x, int32_t y, int32_t state) { map[y][x] = state; }
    // The state of row y, column x; none when the tile is not on the grid.
    const int32_t* State(int32_t x, int32_t y) const {
        const auto* row = map.Find(y);
        return row ? row->Find(x) : nullptr;
    }
    int32_t* State(int32_t x, int32_t y) {
        auto* row = map.Find(y);
        return row ? row->Find(x) : nullptr;
    }
};
