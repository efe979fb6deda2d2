#pragma once
// What the message benchmarks share: line-ups as the server writes them in a board's rows, the
// parse they compare against, and the clock reading they time with.
#include <nlohmann/json.hpp>

#include "platform/json/JsonParse.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

inline nlohmann::json RankHeroes(int n, int seed) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"templateId", 10001 + (seed + i) % 40}, {"star", i % 6}, {"level", 80 + i}});
    return list;
}

// The parse alone, `times` over, with the client's JSON reader; counts the nodes so that it is kept.
inline void ParseTimes(const std::string& text, int times, size_t& nodes) {
    for (int i = 0; i < times; ++i) {
        auto tree = plat::JsonParse(text);
        nodes += tree ? tree->size() : 0;
    }
}

inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The median seconds of `rounds` rounds of `parse` and of `work`, the two taking turns in each
// round so that both see the same machine.
template <class Parse, class Work>
std::pair<double, double> MedianRounds(int rounds, Parse&& parse, Work&& work) {
    std::vector<double> a, b;
    for (int round = 0; round < rounds; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        parse();
        const auto t1 = std::chrono::steady_clock::now();
        work();
        const auto t2 = std::chrono::steady_clock::now();
        a.push_back(Seconds(t1 - t0));
        b.push_back(Seconds(t2 - t1));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[size_t(rounds) / 2], b[size_t(rounds) / 2]};
}
