#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"

// One placed piece of furniture. On the wire a tile is x = stage x 10000 + column and
// y = stage x 10000 + row; only x tells the stage, so y is taken off by the same 10000.
struct JiaJuVo {
    static constexpr int32_t kStageStride = 10000;
    // Column and row of a piece that has no tile yet.
    static constexpr int32_t kNoTile = INT32_MIN;

    int32_t id = 0;
    plat::Vec3 pos{}; // column, row, 0
    int32_t type = 0; // 0 the yard, 1 inside the main house
    int32_t r = 0;    // kept as sent; nothing reads it

    JiaJuVo() = default;
    JiaJuVo(int32_t id, int32_t x, int32_t y, int32_t r);
    virtual ~JiaJuVo() = default;

    // The wire form of a tile of a stage (column and row truncated).
    static int32_t EncodeX(int32_t type, float column) { return type * kStageStride + int32_t(column); }
    static int32_t EncodeY(int32_t type, float row) { return type * kStageStride + int32_t(row); }
    // The pieces of one stage, in order.
    static std::vector<JiaJuVo> OfType(const std::vector<JiaJuVo>& pieces, int32_t type);
};
