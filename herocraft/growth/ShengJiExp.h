#pragma once
#include <cstdint>
#include <vector>

class HeroVo;
struct PackageVo;

// The level-up page's previews: experience a material gives, and how many levels a total buys.
class ShengJiExp {
public:
    static constexpr int kMaxLevel = 200;

    // Levels bought by `total` experience from `level`. Counting stops at level 200 and at a
    // missing row or a row needing 0, so a broken table never loops.
    static int LevelCount(int64_t total, int level);
    // What material `m` gives a hero of `level`: the row's colour (or experience-hero) value,
    // 0.6 of each level the material already passed (float32, floored), and its own exp.
    static int64_t HeroGain(const HeroVo& m, int level);
    // Experience still missing from `hero` to `targetLevel` (0 or less: none).
    static int64_t NeedTo(const HeroVo& hero, int targetLevel);

    struct Unit {
        int32_t bagIndex;
        int32_t recordId;
        int32_t num;
    };
    // The item auto-fill: bag entries in item id order, unit by unit, stopping at the first unit
    // that would pass `need`. `available` is each entry's count; returns one line per item id.
    static std::vector<Unit> FillItems(int64_t need, const std::vector<const PackageVo*>& entries,
                                       const std::vector<int32_t>& available);
};
