#pragma once
#include <array>
#include <cstdint>

// One collection hall as the server sends it: six slots, each a hero index (0 empty).
class HeroTuJianVo {
public:
    int32_t id = 0;
    int32_t caoNum = 3;
    std::array<int32_t, 6> heroIndex{}; // slots 1 to 6

    bool HasHero(int32_t index) const;
};
