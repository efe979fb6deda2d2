// The battlefield's run hub redrawn after a line-up edit that keeps five slots' heroes (one
// slot exchanged), against a first drawing of the same run (every slot's figure made anew).
// The counter is the skeletons made per redraw: the edit remakes only the changed slots.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "ClientLayers.h"
#include "battle/BattleFeature.h"
#include "core/UIDataModel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"

namespace {

void Register() {
    RunFeatureRegistrations({{"hero", &RegisterHeroFeature}, {"battle", &RegisterBattleFeature}});
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    RunFeatureRegistrations(ClientLayer::pvp());
}

// Builds the tables and the model, then opens the panel through a UIManager. The field hub stays
// null if the panel could not be created, and Built() reads it unchecked, so both benchmarks test
// it before anything else.
struct HubScene : PanelScene {
    ZhanChangBattlePanel* hub = nullptr;

    HubScene() : PanelScene(&Register, true) {
        tables.staticZhanChangHeroPool = std::make_unique<StaticHeroPool>();
        for (int i = 1; i <= 20; ++i) {
            // Twenty templates share six icons through (i - 1) % 6: template 10006 gets hero_10006
            // and template 10007 starts again at hero_10001.
            StaticHeroVo& h = tables.staticZhanChangHeroPool->datapool.emplace_back();
            h.templeteId = 10000 + i;
            h.icon = "hero_" + std::to_string(10001 + (i - 1) % 6); // the shipped sample figures
        }
        nlohmann::json heros = nlohmann::json::array();
        // Twelve heroes, 10001 to 10012, go into the model, so 10007 is there for the edit
        // benchmark to exchange in.
        for (int i = 1; i <= 12; ++i) heros.push_back({{"a", 10000 + i}, {"b", i == 1}});
        pool->zhanChangModel->Update({{"a", 0}, {"b", 2}, {"c", 3}, {"d", 0}, {"l", {0, 1, 2}}, {"m", {true, true, true}},
                                      {"e", 99}, {"f", nlohmann::json::array()}, {"g", {1, 2}},
                                      {"h", {10001, 10002, 10003, 10004, 10005, 10006}}, {"i", 3}, {"j", 3}, {"k", 0},
                                      {"heros", heros}, {"enemyRole", nlohmann::json::object()}});
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::ZhanChangBattlePanel);
        rt.Frame(0);
        hub = go ? go->GetComponent<ZhanChangBattlePanel>() : nullptr;
    }
    // The loader's cache pointer is static and would outlive the scene. A derived destructor runs
    // before its base's, so the pointer is cleared while PanelScene's members still exist.
    ~HubScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
    // Adds up running totals that the cells keep, with a null cell counting as zero. Only the
    // difference between two calls says what a stretch of work built.
    int Built() const {
        int n = 0;
        for (const auto& c : hub->buzhenCells) n += c ? c->viewsBuilt : 0;
        return n;
    }
};

void Report(benchmark::State& state, HubScene& scene, int before) {
    // Must run after the timed loop, when the iteration count is final. 600 views built over 100
    // iterations give 6 per redraw.
    state.counters["skeletons_per_redraw"] = double(scene.Built() - before) / double(state.iterations());
}

void BM_HubFirstDrawing(benchmark::State& state) {
    HubScene scene;
    if (!scene.hub) return state.SkipWithError("the run hub did not open");
    // Taken after the scene has opened, so the views made by the opening itself are not counted.
    const int before = scene.Built();
    for (auto _ : state) {
        // With -1 in both fields no slot matches the hero it drew last, which makes every pass a
        // first drawing again.
        for (auto& c : scene.hub->buzhenCells) c->lastTemplateId = c->lastPiFu = -1;
        scene.hub->UpdateBuZhen();
        scene.rt.Frame(0);
    }
    Report(state, scene, before);
}
BENCHMARK(BM_HubFirstDrawing)->Unit(benchmark::kMicrosecond);

void BM_HubRedrawAfterAnEdit(benchmark::State& state) {
    HubScene scene;
    if (!scene.hub) return state.SkipWithError("the run hub did not open");
    auto& slots = scene.pool->uiData->zhanChangBuZhenData;
    // The shared pointer keeps the exchanged hero alive while it is out of the line-up. Each swap
    // trades it with slot 5, so odd passes put 10007 in and even passes bring the earlier hero
    // back; every pass is therefore a real change.
    std::shared_ptr<ZhanChangHeroVo> spare = scene.pool->zhanChangModel->GetHeroShared(10007);
    const int before = scene.Built();
    for (auto _ : state) {
        // Slot 5 takes another hero; the five others keep theirs.
        std::swap(slots[5], spare);
        scene.hub->UpdateBuZhen();
        scene.rt.Frame(0);
    }
    Report(state, scene, before);
}
BENCHMARK(BM_HubRedrawAfterAnEdit)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
