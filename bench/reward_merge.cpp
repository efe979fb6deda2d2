// Merges a reward list of 10,000 pieces over 5,000 keys and compares it with only splitting the
// same text into pieces: the merge must stay within a small factor of the split (an index, not a
// search through the keys seen so far).
#include <benchmark/benchmark.h>

#include "ui/rewards/RewardText.h"

#include <string>

#include "BenchMain.h"

namespace {

std::string MakeText() {
    std::string s;
    for (int i = 0; i < 10000; ++i) {
        if (!s.empty()) s += '#';
        s += "5|" + std::to_string(4000000 + i % 5000) + "|" + std::to_string(i % 7 + 1);
    }
    return s;
}

const std::string& Text() {
    static const std::string text = MakeText();
    return text;
}

void BM_SplitOnly(benchmark::State& state) {
    for (auto _ : state) {
        // Splitting at "#" and "|", as every reader must.
        size_t fields = 0;
        for (auto piece : RewardText::SplitList(Text()))
            for (size_t at = piece.find('|'); at != std::string_view::npos; at = piece.find('|', at + 1)) ++fields;
        benchmark::DoNotOptimize(fields);
    }
}

void BM_Merge(benchmark::State& state) {
    for (auto _ : state) {
        auto merged = RewardText::Merge(Text());
        benchmark::DoNotOptimize(merged.data());
    }
}

} // namespace

BENCHMARK(BM_SplitOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Merge)->Unit(benchmark::kMicrosecond);

CLIENT_BENCHMARK_MAIN()
