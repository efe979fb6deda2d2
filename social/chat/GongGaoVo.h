#pragma once
#include <cstdint>
#include <string>

// One server announcement (pd 1058).
struct GongGaoVo {
    int32_t ggType = 0;
    std::string msg1;
    std::string msg2;
};
