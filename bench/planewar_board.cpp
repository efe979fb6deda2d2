// The selection board (ten opponents, three hero figures each: 30 hero views) redrawn on a
// second season state whose opponents did not change, against its first drawing, in one run.
// Counters: heap allocations per drawing.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "battle/BattleFeature.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"
#include "support/RegisterFeatures.h"

namespace {

// Battle and hero are registered for their Components phase only, while the pvp layer goes through
// the full registration, which has to supply the model factory that BoardScene calls without a
// test.
void Register() {
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    RunFeatureRegistrations(ClientLayer::pvp());
}

// Six consecutive ids. The lists starting at 10001, 10007 and 10013 together cover 10001 to 10018,
// exactly the heroes in the scene's table.
nlohmann::json Ids(int first) {
    nlohmann::json a = nlohmann::json::array();
    for (int s = 0; s < 6; ++s) a.push_back(first + s);
    return a;
}

std::string State() {
    nlohmann::json roles = nlohmann::json::array();
    for (int i = 0; i < 10; ++i) {
        nlohmann::json r = {{"roleId", "r" + std::to_string(i)}, {"m", 10001 + i}, {"n", "对手" + std::to_string(i)},
                            {"o", 100 + i}, {"p", 0}, {"q", ""}, {"j", 1}, {"k", 2}, {"l", 3},
                            {"a", Ids(10001)}, {"b", Ids(10007)}, {"c", Ids(10013)}};
        // These fifteen keys each get an array of six ones, one entry for each id in a list made
        // by Ids().
        for (const char* k : {"g", "h", "i", "d", "e", "f", "r", "s", "t", "x", "y", "z", "u", "v", "w"}) r[k] = {1, 1, 1, 1, 1, 1};
        roles.push_back(r);
    }
    const nlohmann::json team = Ids(10001);
    nlohmann::json m = {{"pd", 1134}, {"a", team}, {"b", team}, {"c", team}, {"g", team}, {"h", team}, {"i", team},
                        {"d", team}, {"e", team}, {"f", team}, {"j", true}, {"k", 1}, {"l", 50}, {"m", 13},
                        {"n", {0, 10, 0, 0, 20, 0, 0, 0, 0, 30}}, {"o", {1}}, {"p", 0}, {"q", 0}, {"r", 16},
                        {"s", true}, {"t", 0}, {"u", 0}, {"v", 0}, {"w", roles}, {"index", 2},
                        {"x", nlohmann::json::array()}, {"y", 0}};
    return m.dump();
}

struct BoardScene : PanelScene {
    UIManager* ui = nullptr;
    // Built before the constructor body runs, which already needs it. The redraw benchmark sends
    // this same text again, and that is what keeps the opponents unchanged.
    std::string state = State();

    BoardScene() : PanelScene(&Register, true) {
        plat::Log::SetSink([](bool, std::string_view) {}); // the board's effects are not shipped: two lines a redraw
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
        // Eighteen heroes share six icons: the seventh, 10007, takes hero_10001 again.
        for (int i = 1; i <= 18; ++i) {
            StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
            h.templeteId = 10000 + i;
            h.color = 5;
            h.icon = "hero_" + std::to_string(10001 + (i - 1) % 6); // the shipped sample figures
        }
        // The model has to exist before the state is routed, and the state is routed before any
        // panel opens, so the first drawing already has its ten opponents.
        pool->weiMianZhanModel = pool->factories.weiMianZhanModel();
        pool->UpdateModels(state);
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
    }
    // This body runs before the PanelScene part is destroyed, so the loader's cache and test state
    // are reset while the scene's own members still exist.
    ~BoardScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
    // The frame after Create is part of opening the board, so both benchmarks include it in the
    // first drawing. It runs even when nothing was created; the caller learns of that from the
    // result.
    bool Open() {
        plat::GameObject* go = ui->Create(PANEL_ID::WeiMianZhanXuanBaPanel);
        rt.Frame(0);
        return go != nullptr;
    }
};

void BM_BoardFirstDrawing(benchmark::State& s) {
    BoardScene scene;
    // Read after the scene is built, so the allocations of the tables, the model and the first
    // routing are not counted.
    const long before = gAllocations.load();
    for (auto _ : s) {
        if (!scene.Open()) return s.SkipWithError("the board did not open");
        // The board is destroyed and a frame is run inside the loop, so that the next pass opens a
        // new one. Time and allocations per drawing therefore include the teardown.
        scene.ui->Destroy(PANEL_ID::WeiMianZhanXuanBaPanel);
        scene.rt.Frame(0);
    }
    s.counters["allocations_per_drawing"] = AllocationsPer(before, long(s.iterations()));
}
BENCHMARK(BM_BoardFirstDrawing)->Unit(benchmark::kMicrosecond);

void BM_BoardRedrawOnUnchangedState(benchmark::State& s) {
    BoardScene scene;
    // The board is opened before the counter is read, which keeps the first drawing out of the
    // redraw figures.
    if (!scene.Open()) return s.SkipWithError("the board did not open");
    const long before = gAllocations.load();
    for (auto _ : s) {
        // Each pass routes the full state text before the frame, so the figures cover reading the
        // message and updating the model as well as the redraw.
        scene.pool->UpdateModels(scene.state);
        scene.rt.Frame(0);
    }
    s.counters["allocations_per_drawing"] = AllocationsPer(before, long(s.iterations()));
}
BENCHMARK(BM_BoardRedrawOnUnchangedState)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
