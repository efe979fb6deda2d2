#pragma once
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class HeroVo;

// The line-up editor's order of heroes and its rows of four. The editor (BuZhenPanel) is its
// owner and exposes it as its own (BuZhenPanel::SortHero); the hero lists of other features
// read it through this header, without the editor's class.
class BuZhenOrder {
public:
    static constexpr int32_t kSpecialHero = 81000043; // placed apart by every sort

    // Negative when a comes first.
    static int SortBuZhen(const HeroVo& a, const HeroVo& b, const std::unordered_set<int32_t>& awakened);
    static int SortHero(const HeroVo& a, const HeroVo& b);
    static int SortHero2(const HeroVo& a, const HeroVo& b);
    // Rows of four, at least five, and two empty ones past the last hero from the fourth on.
    static std::vector<std::vector<std::shared_ptr<HeroVo>>> Rows(const std::vector<std::shared_ptr<HeroVo>>& heroes);
};
