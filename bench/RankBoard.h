#pragma once
// What the ranking benchmarks share: line-ups as the server writes them in a board's rows, and
// the clock reading they time with.
#include <nlohmann/json.hpp>

#include <chrono>

inline nlohmann::json RankHeroes(int n, int seed) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"templateId", 10001 + (seed + i) % 40}, {"star", i % 6}, {"level", 80 + i}});
    return list;
}

inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
