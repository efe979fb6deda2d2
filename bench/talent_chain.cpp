// The prerequisite chains of the talent screen on a generated 400-talent table of stacked
// diamonds (each diamond: two talents need the one below, the one above needs both), one to
// six diamonds deep. Chains of every talent against one plain pass over the table, in the same
// run: "ratio" is the chains' time over the pass's, "perEntry" the time per listed talent over
// the pass's time per row. A talent is listed once per path that reaches it, so the listed
// count doubles with each diamond while the work per listed talent should stay flat.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "herocraft/talent/TianFuCell.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTianFuPool.h"

namespace {

constexpr int kTalents = 400;

struct Table {
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    std::vector<int32_t> ids;

    explicit Table(int depth) {
        plat::Log::SetSink([](bool, std::string_view) {});
        tables.staticTianFuPool = std::make_unique<StaticTianFuPool>();
        auto add = [this](int32_t id, std::vector<int32_t> needs) {
            StaticHeroTianFuVo& row = tables.staticTianFuPool->datapool.emplace_back();
            row.id = id;
            row.type = 1;
            row.qianzStr = "0|0";
            for (int32_t n : needs) {
                row.qianzId.push_back(n);
                row.qianzLevel.push_back(5);
            }
            if (!needs.empty()) row.qianzStr = "needs";
            ids.push_back(id);
        };
        int32_t next = 1;
        const int column = 1 + 3 * depth;
        while (next + column - 1 <= kTalents) {
            int32_t below = next++;
            add(below, {});
            for (int d = 0; d < depth; ++d) {
                const int32_t left = next++, right = next++, above = next++;
                add(left, {below});
                add(right, {below});
                add(above, {left, right});
                below = above;
            }
        }
        while (next <= kTalents) add(next++, {});
    }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ChainsAgainstOnePass(benchmark::State& state) {
    Table table(int(state.range(0)));
    const auto& rows = table.tables.staticTianFuPool->datapool;
    double chains = 0, pass = 0;
    size_t listed = 0, passes = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        listed = 0;
        for (int32_t id : table.ids) {
            std::vector<int32_t> chain;
            TianFuCell::GetTianFuList(id, chain);
            listed += chain.size();
            benchmark::DoNotOptimize(chain.data());
        }
        const auto b = std::chrono::steady_clock::now();
        int64_t sum = 0;
        for (const StaticHeroTianFuVo& row : rows) sum += row.id + int64_t(row.qianzId.size());
        benchmark::DoNotOptimize(sum);
        const auto c = std::chrono::steady_clock::now();
        chains += Seconds(b - a);
        pass += Seconds(c - b);
        ++passes;
    }
    state.counters["listed"] = double(listed);
    state.counters["ratio"] = pass > 0 ? chains / pass : 0;
    state.counters["perEntry"] = pass > 0 && listed ? (chains / double(listed)) / (pass / double(rows.size())) : 0;
    (void)passes;
}
BENCHMARK(BM_ChainsAgainstOnePass)->DenseRange(1, 6);

} // namespace

BENCHMARK_MAIN();
