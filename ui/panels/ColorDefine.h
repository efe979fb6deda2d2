/*
 * Holds compile-time colours packed as 0xRRGGBB, so RED has red 0xFF, green 0x30 and blue 0x30.
 */
#pragma once
#include <array>
#include <cstdint>

// 24-bit RGB colours for script patches.
struct ColorDefine {
    static constexpr uint32_t RED = 0xFF3030;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t BLACK = 0x000000;
    static constexpr uint32_t GREY = 0x939393;
    // Valid indices are 0 to 7; the first two entries are equal.
    static constexpr std::array<uint32_t, 8> colors = {0x707070, 0x707070, 0x7FFF00, 0x87CEFF,
                                                       0xFF00FF, 0xEEC900, 0xEE4000, 0xFF4500};
};
