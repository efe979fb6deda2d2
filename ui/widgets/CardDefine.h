#pragma once
#include <cstdint>

// The four card suits and the two jokers.
struct CardDefine {
    static constexpr int16_t HEITAO = 1;
    static constexpr int16_t HONGTAO = 2;
    static constexpr int16_t FANGKUAI = 3;
    static constexpr int16_t MEIHUA = 4;
    static constexpr int16_t XIAOWANG = 16;
    static constexpr int16_t DAWANG = 17;
};
