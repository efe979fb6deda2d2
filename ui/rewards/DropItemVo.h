#pragma once
#include <cstdint>

// A reward entry a row holds and counts.
struct DropItemVo {
    int32_t itemType = 0;
    int32_t itemId = 0;
    int32_t itemNum = 0;
    int32_t rand = 0;
};
