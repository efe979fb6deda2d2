#pragma once
#include <cstdint>

// What the item dialog (2003) is opened with to show one item alone (a reward preview): one of
// the item, the use controls hidden, the number group kept when asked.
struct BuyArgs {
    int32_t itemId = 0;
    bool keepNumGroup = false;
};
