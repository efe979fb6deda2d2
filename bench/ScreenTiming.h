#pragma once
// A list screen's message through the player-data root (model and redraw) against parsing the
// same text alone, in the same run, with the rows the list built on the way.
#include <algorithm>
#include <cstdio>
#include <string>

#include "RankBoard.h"
#include "core/DataPool.h"
#include "ui/lists/EndlessScrollView.h"

// Prints the timings and the ratio; returns 1 (with the reason) unless `listed` records are
// listed and the rows built stay under a quarter of them.
inline int ScreenTiming(const char* bench, const char* what, const std::string& text, DataPool& pool,
                        const EndlessScrollView& list, size_t listed) {
    constexpr int kPerRound = 50, kRounds = 15;
    size_t nodes = 0, rowsBuilt = 0, mostBuilt = 0;
    const auto [parseRound, screenRound] = MedianRounds(
        kRounds, [&] { ParseTimes(text, kPerRound, nodes); },
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                pool.AddServerData(text);
                pool.Update();
                rowsBuilt = list.bars.size();
                mostBuilt = std::max(mostBuilt, rowsBuilt);
            }
        });
    const double parse = parseRound / kPerRound, screen = screenRound / kPerRound;
    const size_t shown = list.datas.size();
    std::printf("%s: %zu bytes, %zu rows listed, %zu rows built (at most %zu)\n", what, text.size(), shown, rowsBuilt, mostBuilt);
    std::printf("parse only:               %8.1f us a %s\n", parse * 1e6, what);
    std::printf("parse+model+screen draw:  %8.1f us a %s\n", screen * 1e6, what);
    std::printf("ratio %.2fx (median of %d rounds of %d)\n", screen / parse, kRounds, kPerRound);
    std::printf("(check: %zu nodes)\n", nodes);
    if (shown != listed || mostBuilt == 0 || mostBuilt >= listed / 4) {
        std::fprintf(stderr, "%s: %zu rows listed, at most %zu built\n", bench, shown, mostBuilt);
        return 1;
    }
    return 0;
}
