#pragma once
#include <cstdint>

// The spend report of a knockout bet. The client only knows a bet was taken when a bracket
// message shows the stake on the bout it backed; a refusal (pd 1004 answering the bet) shows
// nothing, so nothing is reported for it.
class XueZhanBetReport {
public:
    static void Arm(int32_t rank, int32_t index, int32_t stake);
    // This server's bracket was merged: report when the backed bout now carries a stake.
    static void OnBracket();
    // A generic result answering `requestId`.
    static void OnResult(int requestId);
    static void Clear();
    static bool Waiting();
};
