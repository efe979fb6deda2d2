#pragma once
// Grids for the path finder tests and the benchmark: random walls from a seed, the two map text
// layouts, and plain reference searches. Header-only so the benchmark can use it too.
#include "platform/runtime/Math.h"

#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

struct Grid {
    int w = 0;  // cells along x
    int h = 0;  // cells along z
    std::vector<uint8_t> wall;  // [z * w + x]

    bool Inside(int x, int z) const { return x >= 0 && x < w && z >= 0 && z < h; }
    bool Open(int x, int z) const { return Inside(x, z) && !wall[static_cast<size_t>(z * w + x)]; }

    // Rows top to bottom (z = 0 first), '#' a wall, anything else open.
    static Grid FromRows(const std::vector<std::string>& rows) {
        Grid g;
        g.h = static_cast<int>(rows.size());
        g.w = static_cast<int>(rows[0].size());
        for (const auto& r : rows) {
            for (char c : r) g.wall.push_back(c == '#');
        }
        return g;
    }

    // mt19937's output is fixed by the C++ standard, so a seed gives the same grid everywhere.
    static Grid Random(int w, int h, int wallPercent, uint32_t seed) {
        Grid g;
        g.w = w;
        g.h = h;
        std::mt19937 rng(seed);
        for (int i = 0; i < w * h; ++i) g.wall.push_back(static_cast<int>(rng() % 100) < wallPercent);
        return g;
    }

    // "xNum#yNum#cellWid#cellHeight#cells", each run of yNum characters one column along z.
    std::string ColumnText(int cellWid, int cellHeight) const {
        std::string s = std::to_string(w) + "#" + std::to_string(h) + "#" + std::to_string(cellWid) + "#" +
                        std::to_string(cellHeight) + "#";
        for (int x = 0; x < w; ++x) {
            for (int z = 0; z < h; ++z) s += wall[static_cast<size_t>(z * w + x)] ? '1' : '0';
        }
        return s;
    }

    // "label:col#row#cellWid#cellHeight#cells", each run of col characters one row.
    std::string RowText(int cellWid, int cellHeight) const {
        std::string s = "map:" + std::to_string(w) + "#" + std::to_string(h) + "#" + std::to_string(cellWid) +
                        "#" + std::to_string(cellHeight) + "#";
        for (uint8_t b : wall) s += b ? '1' : '0';
        return s;
    }
};

// The world position of the centre of cell (x, z) with cells cw wide and ch deep.
inline plat::Vec3 Centre(int x, int z, int cw = 1, int ch = 1) {
    return plat::Vec3{x * cw + cw * 0.5f, 0.0f, z * ch + ch * 0.5f};
}

// Fewest moves over eight neighbours, diagonals allowed between corner-touching walls; -1 when
// unreachable.
inline int BfsMoves(const Grid& g, int sx, int sz, int ex, int ez) {
    std::vector<int> dist(g.wall.size(), -1);
    std::queue<int> q;
    dist[static_cast<size_t>(sz * g.w + sx)] = 0;
    q.push(sz * g.w + sx);
    while (!q.empty()) {
        int c = q.front();
        q.pop();
        int x = c % g.w, z = c / g.w;
        if (x == ex && z == ez) return dist[static_cast<size_t>(c)];
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, nz = z + dz;
                if (!g.Open(nx, nz) || dist[static_cast<size_t>(nz * g.w + nx)] >= 0) continue;
                dist[static_cast<size_t>(nz * g.w + nx)] = dist[static_cast<size_t>(c)] + 1;
                q.push(nz * g.w + nx);
            }
        }
    }
    return -1;
}

// Cheapest cost with steps of 10 (orthogonal) and 14 (diagonal, only when both cells beside it
// are open), by uniform-cost search; -1 when unreachable.
inline int UniformCost(const Grid& g, int sx, int sz, int ex, int ez) {
    std::vector<int> dist(g.wall.size(), -1);
    using Item = std::pair<int, int>;  // cost, cell
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    dist[static_cast<size_t>(sz * g.w + sx)] = 0;
    q.push({0, sz * g.w + sx});
    while (!q.empty()) {
        auto [d, c] = q.top();
        q.pop();
        if (d != dist[static_cast<size_t>(c)]) continue;
        int x = c % g.w, z = c / g.w;
        if (x == ex && z == ez) return d;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                int nx = x + dx, nz = z + dz;
                if (!g.Open(nx, nz)) continue;
                if (dx != 0 && dz != 0 && (!g.Open(x + dx, z) || !g.Open(x, z + dz))) continue;
                int nd = d + (dx != 0 && dz != 0 ? 14 : 10);
                int& cur = dist[static_cast<size_t>(nz * g.w + nx)];
                if (cur < 0 || nd < cur) {
                    cur = nd;
                    q.push({nd, nz * g.w + nx});
                }
            }
        }
    }
    return -1;
}

} // namespace testsupport
