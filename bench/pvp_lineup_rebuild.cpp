// The blood arena editor's redraw after one placement: 300 owned heroes, the list rebuilt from
// the candidates (each hero's row looked up once, then a stable sort) and packed into rows of
// four; compared with sorting the same 300 keys with no lookups at all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "pvp/arena/RegisterXueZhan.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "BenchMain.h"
#include "PanelScene.h"

namespace {

constexpr int kHeroes = 300;
constexpr int kRows = 600;

int TemplateOf(int i) { return 10001 + (i * 37) % kRows; }

struct World {
    PanelScene scene{&RegisterXueZhan};
    XueZhanBuZhenPanel* panel = nullptr;
    DataPool& pool() { return *scene.pool; }

    World() {
        scene.tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        for (int i = 0; i < kRows; ++i) {
            StaticHeroVo& row = scene.tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = 10001 + i;
            row.color = 1 + i % 6;
        }
        pool().heroModel = MakeOwnedService<HeroModel>();
        for (int i = 1; i <= kHeroes; ++i) {
            auto h = std::make_shared<HeroVo>();
            h->index = i;
            h->templateId = TemplateOf(i);
            h->star = i % 7;
            pool().heroModel->cells.push_back(h);
        }
        panel = scene.rt.Create("XueZhanBuZhenPanel")->AddComponent<XueZhanBuZhenPanel>();
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_PlacementRebuild(benchmark::State& state) {
    World& w = TheWorld();
    auto* starters = XueZhanBuZhenPanel::Row(1);
    const auto& cells = w.pool().heroModel->cells;
    int k = 0;
    for (auto _ : state) {
        starters->Set(0, cells[size_t(k++ % kHeroes)]);
        w.panel->ShowView();
        benchmark::DoNotOptimize(w.panel->rows.size());
    }
    state.counters["rows"] = double(w.panel->rows.size());
}

void BM_SortKeysOnly(benchmark::State& state) {
    using Key = std::tuple<bool, int, int, int>;
    std::vector<Key> base;
    for (int i = 1; i <= kHeroes; ++i) base.emplace_back(false, -(1 + (TemplateOf(i) - 10001) % 6), -(i % 7), -TemplateOf(i));
    for (auto _ : state) {
        std::vector<Key> keys = base;
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

} // namespace

BENCHMARK(BM_PlacementRebuild);
BENCHMARK(BM_SortKeysOnly);
CLIENT_BENCHMARK_MAIN()
