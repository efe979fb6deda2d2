// The event copy's free pick over an event table of 500 rows with nine heroes held: a tab
// change rebuilds the candidate list and redraws its rows. The counter compares one change with
// one plain scan of the table in the same run: the held heroes are looked up in a set made once
// per list, not by a first-match scan of the run per row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "ClientLayers.h"
#include "battle/BattleFeature.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuShiPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"

namespace {

// PickScene fills the event table, gives the model a run with nine heroes and opens the panel that
// holds the free pick. The tab benchmark first measures a plain scan of that table, then times its
// own loop with a second clock, so that it can report a tab change as a number of scans. The other
// benchmark reports the scan by itself. Both build their own scene before timing starts.
constexpr int kRows = 500;

// Handed to PanelScene as its registration callback. The hero and battle features are registered,
// components included, before the pvp layer.
void Register() {
    RunFeatureRegistrations({{"hero", &RegisterHeroFeature}, {"battle", &RegisterBattleFeature}});
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    RunFeatureRegistrations(ClientLayer::pvp());
}

struct PickScene : PanelScene {
    // Points into the opened panel and is not owned; it stays null if the panel or its component
    // is missing.
    KuangYeZhanChangQuanXuanComponent* free = nullptr;

    PickScene() : PanelScene(&Register, true) {
        plat::Log::SetSink([](bool, std::string_view) {}); // the sample skeletons' gaps
        tables.staticKuangYeZhanChangHeroPool = std::make_unique<StaticHeroPool>();
        // Ids run from 10001 to 10500 and the other fields cycle at different lengths. Row 7 gets
        // id 10007, colour 6, zhongzu 2, type 2 and tjg 1.
        for (int i = 1; i <= kRows; ++i) {
            StaticHeroVo& h = tables.staticKuangYeZhanChangHeroPool->datapool.emplace_back();
            h.templeteId = 10000 + i;
            h.icon = "hero_" + std::to_string(10000 + i);
            h.color = 5 + i % 3;
            h.zhongzu = i % 5;
            h.type = 1 + i % 3;
            h.tjg = i % 2;
        }
        nlohmann::json heros = nlohmann::json::array();
        // Holds 10007, 10014 and so on to 10063, all of them ids present in the table.
        for (int i = 1; i <= 9; ++i) heros.push_back({{"a", 10000 + i * 7}, {"b", false}});
        // The run is in the model before the panel is created below, so the panel opens on the
        // nine held heroes.
        pool->kuangYeZhanChangModel->Update({{"a", 0}, {"b", 2}, {"c", 3}, {"d", 0}, {"l", nlohmann::json::array()},
                                             {"m", nlohmann::json::array()}, {"e", 1003}, {"f", nlohmann::json::array()},
                                             {"g", nlohmann::json::array()}, {"h", nlohmann::json::array()}, {"i", 0},
                                             {"j", 0}, {"k", 0}, {"heros", heros}, {"enemyRole", nlohmann::json::object()},
                                             {"p", 1}, {"q", 0}, {"r", 0}, {"s", 0}});
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::KuangYeZhanChangChuShiPanel);
        rt.Frame(0);
        auto* panel = go ? go->GetComponent<KuangYeZhanChangChuShiPanel>() : nullptr;
        free = panel ? panel->kuangYeZhanChangQuanXuanComponent.Get() : nullptr;
    }
    // Clears the shared loader state before the scene's members and base are destroyed, so the
    // next benchmark's scene starts without it.
    ~PickScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

// One plain pass over the table, the floor any candidate list pays.
int PlainScan(const StaticHeroPool& pool) {
    int n = 0;
    // The comparison adds 0 or 1. Colours are 5 to 7, and 334 of the 500 rows reach 6.
    for (const StaticHeroVo& row : pool.datapool) n += row.color >= 6;
    return n;
}

double ScanSeconds(const StaticHeroPool& pool) {
    // One pass is too short to time alone, so the mean of 2,000 is taken.
    constexpr int kScans = 2000;
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    for (int i = 0; i < kScans; ++i) {
        n += PlainScan(pool);
        // Makes the count observable after every pass, so the repeated scans cannot be folded into
        // one.
        benchmark::DoNotOptimize(n);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kScans;
}

void BM_FreePickTabChange(benchmark::State& state) {
    PickScene scene;
    if (!scene.free) return state.SkipWithError("the free pick did not open");
    // Measured before the tab loop and its clock start, so the scans add nothing to the time of a
    // change.
    const double scan = ScanSeconds(*scene.tables.staticKuangYeZhanChangHeroPool);
    int tab = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Starts with 2, runs to 8 and wraps to 1, so each pass selects a different tab from the
        // one before.
        tab = tab % 8 + 1;
        scene.free->OnSelect(tab);
        // The frame is inside the loop so that redrawing the rows counts as part of the change.
        scene.rt.Frame(0);
    }
    // Divides by the iterations actually run, a number the library chooses.
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
    // A scan time of zero gives 0 here instead of a division by zero.
    state.counters["scans_per_change"] = scan > 0 ? each / scan : 0;
}
BENCHMARK(BM_FreePickTabChange)->Unit(benchmark::kMicrosecond);

void BM_PlainScan(benchmark::State& state) {
    // The whole scene is built just for its table, so both benchmarks scan identical rows.
    PickScene scene;
    const StaticHeroPool& pool = *scene.tables.staticKuangYeZhanChangHeroPool;
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(pool));
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
