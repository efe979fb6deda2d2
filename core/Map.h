#pragma once
#include <vector>

// The cells of one grid: 1 blocked, 0 open, indexed [x][z] as x * Height + z.
class Map {
public:
    int Width = 0;
    int Height = 0;
    std::vector<int> initData;  // as read from the map text
    std::vector<int> MapData;   // current cells, run-time blocks included

    Map(int width, int height, std::vector<int> cells)
        : Width(width), Height(height), initData(std::move(cells)), MapData(initData) {}

    bool Inside(int x, int z) const { return x >= 0 && x < Width && z >= 0 && z < Height; }
    int Index(int x, int z) const { return x * Height + z; }
};
