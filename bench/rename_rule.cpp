// The rename check of a long paste against a large banned-word list, next to the floor of one
// hash-set lookup per character, in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "hub/role/RenameRule.h"
#include "platform/text/Utf.h"
#include "BenchMain.h"

namespace {

// 10,000 words of 2 to 8 ideographs; none occurs in the paste.
std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (int i = 0; i < 10000; ++i) {
        std::string w;
        const int len = 2 + i % 7;
        for (int k = 0; k < len; ++k) plat::Utf::Append(w, char32_t(0x5000 + (i * 7 + k * 131) % 4000));
        words.push_back(w);
    }
    return words;
}

std::string Paste() {
    std::string s;
    for (int i = 0; i < 200; ++i) plat::Utf::Append(s, char32_t(0x7000 + i));
    return s;
}

void BM_RenameCheck(benchmark::State& state) {
    const RenameRule rule(Words());
    const std::string paste = Paste();
    for (auto _ : state) benchmark::DoNotOptimize(rule.FindBanned(paste));
}
BENCHMARK(BM_RenameCheck);

void BM_OneLookupPerCharacter(benchmark::State& state) {
    const auto words = Words();
    const std::unordered_set<std::string> set(words.begin(), words.end());
    const std::string paste = Paste();
    std::string key;
    for (auto _ : state) {
        size_t hits = 0;
        for (size_t pos = 0; pos < paste.size();) {
            const size_t start = pos;
            plat::Utf::Decode(paste, pos);
            key.assign(paste, start, pos - start);
            hits += set.count(key);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_OneLookupPerCharacter);

} // namespace

CLIENT_BENCHMARK_MAIN()
