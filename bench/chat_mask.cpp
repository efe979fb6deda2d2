// The chat's banned-word mask of a 100-character message against 5,000 words, next to the floor
// of one hash-set lookup of every substring up to the longest word's length, and the scan of
// every substring of the message, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/text/Utf.h"
#include "social/chat/ChatTextRules.h"
#include "BenchMain.h"

namespace {

// 5,000 words of 2 to 6 ideographs; a few occur in the message.
std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (int i = 0; i < 5000; ++i) {
        std::string w;
        const int len = 2 + i % 5;
        for (int k = 0; k < len; ++k) plat::Utf::Append(w, char32_t(0x5000 + (i * 7 + k * 131) % 4000));
        words.push_back(w);
    }
    return words;
}

std::string Message(const std::vector<std::string>& words) {
    std::string s;
    for (int i = 0; i < 90; ++i) plat::Utf::Append(s, char32_t(0x7000 + i));
    return s + words[10] + words[2000] + words[4999].substr(0, 3);
}

void BM_ChatMask(benchmark::State& state) {
    const auto words = Words();
    const ChatTextRules rules(words);
    const std::string msg = Message(words);
    for (auto _ : state) benchmark::DoNotOptimize(rules.Mask(msg));
}
BENCHMARK(BM_ChatMask);

void BM_OneLookupPerSubstring(benchmark::State& state) {
    const auto words = Words();
    std::unordered_set<std::u16string> set;
    size_t longest = 0;
    for (const auto& w : words) {
        const std::u16string u = plat::Utf::ToUtf16(w);
        longest = std::max(longest, u.size());
        set.insert(u);
    }
    const std::u16string msg = plat::Utf::ToUtf16(Message(words));
    std::u16string piece;
    for (auto _ : state) {
        size_t hits = 0;
        for (size_t i = 0; i < msg.size(); ++i)
            for (size_t len = 1; len <= longest && i + len <= msg.size(); ++len) {
                piece.assign(msg, i, len);
                hits += set.count(piece);
            }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_OneLookupPerSubstring);

void BM_ChatMaskEverySubstring(benchmark::State& state) {
    const auto words = Words();
    const ChatTextRules rules(words);
    const std::string msg = Message(words);
    for (auto _ : state) benchmark::DoNotOptimize(rules.MaskEverySubstring(msg));
}
BENCHMARK(BM_ChatMaskEverySubstring);

} // namespace

CLIENT_BENCHMARK_MAIN()
