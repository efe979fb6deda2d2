#pragma once
// The route benchmarks' one measure: a server message routed through the player-data root
// against parsing the same text alone with the same JSON reader, in turns in the same run.
#include <cstdio>
#include <string>

#include "core/DataPool.h"
#include "RankBoard.h"

struct RouteTiming {
    double parse = 0, route = 0; // seconds a message, medians
    size_t nodes = 0;            // the parse's work, so that it is not optimised away
};

inline RouteTiming TimeRoute(DataPool& pool, const std::string& text, int perRound, int rounds) {
    RouteTiming t;
    const auto [parseRound, routeRound] = MedianRounds(
        rounds,
        [&] { ParseTimes(text, perRound, t.nodes); },
        [&] {
            for (int i = 0; i < perRound; ++i) pool.AddServerData(text);
            pool.Update();
        });
    t.parse = parseRound / perRound;
    t.route = routeRound / perRound;
    return t;
}

inline void PrintRouteTiming(const RouteTiming& t, const char* what, int perRound, int rounds, const char* target) {
    std::printf("parse only:         %8.1f us a %s\n", t.parse * 1e6, what);
    std::printf("parse+route+model:  %8.1f us a %s\n", t.route * 1e6, what);
    std::printf("ratio %.2fx (median of %d rounds of %d%s)\n", t.route / t.parse, rounds, perRound, target);
}
