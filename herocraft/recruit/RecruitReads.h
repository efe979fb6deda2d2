#pragma once
#include <cstdint>
#include <functional>

#include "core/Hook.h"

// What recruitment reads of the features above it: the talent reduction of the ten pull, the end
// of the diamond card that gives the ten-pull discount, the blood-essence event window. Their
// owners fill the slots at registration; an empty slot reads as no reduction, no discount and no
// event.
struct RecruitReads {
    Hook<int32_t()> shilianchou;  // diamonds off the ten-pull price
    Hook<int64_t()> zskaEndTime;  // ms; the discount holds while the server clock is before it
    Hook<int64_t()> xueJingStartTime, xueJingEndTime; // ms

    static RecruitReads reads;

    static int32_t ShiLianChou() { return reads.shilianchou ? reads.shilianchou() : 0; }
    static bool ShiLian9Zhe();
    static bool XueJingOpen();
};
