/*
 * Keeps one next-request time per bout and hands out the bouts whose time has passed.
 */
#include "pvp/finals/BoutPolls.h"

void BoutPolls::Watch(int32_t rank, int64_t boutStart) {
    if (!times.count(rank)) times[rank] = boutStart + kFirstPoll;
}

std::vector<int32_t> BoutPolls::Due(int64_t now) {
    std::vector<int32_t> due;
    for (auto& [rank, at] : times) {
        if (at >= now) continue;
        due.push_back(rank);
        at += kPollEvery;
        // Missed turns are dropped: due at 1000 with now 20000 gives 6000, still past, so 25000.
        if (at < now) at = now + kPollEvery;
    }
    return due;
}
