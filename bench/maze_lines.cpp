// The maze map on a run holding 1,000 lines of five events against one holding 10, in the same
// run: one pd 1106 naming the current line merged through the player-data root, then the four
// line bars drawn again. "ratio" is the 1,000-line time over the 10-line time; the lines are
// found by number, so it stays near 1 (a walk of the line list per lookup makes it grow with
// the lines held).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "core/DataPool.h"
#include "expedition/maze/YuanZhengEventBar.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPanel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "ui/panels/UIManager.h"
#include "PanelScene.h"
#include "BenchMain.h"
#include "expedition/ExpeditionFeature.h"

namespace {

nlohmann::json Line(int line) {
    nlohmann::json events = nlohmann::json::array();
    for (int p = 1; p <= 5; ++p)
        events.push_back({{"a", 1 + p % 3}, {"b", p}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}, {"g", 0}, {"h", ""},
                          {"i", 0}, {"templateIds", {1, 2}}, {"hps", {100, 100}}, {"params", nlohmann::json::array()}});
    return {{"a", line}, {"b", 0}, {"c", false}, {"evtList", events}};
}

nlohmann::json Run(int nowLine, nlohmann::json lines) {
    return {{"pd", 1106}, {"a", nowLine}, {"b", 0}, {"c", 10}, {"d", 0}, {"e", true}, {"f", 0}, {"lineMaps", std::move(lines)},
            {"g", 0}, {"eftMaps", nlohmann::json::array()}, {"h", 0}};
}

struct MazeScene : PanelScene {
    UIManager* ui = nullptr;
    YuanZhengPanel* panel = nullptr;
    std::string step;

    explicit MazeScene(int lines)
        : PanelScene([] {
              RegisterHeroFeature(FeaturePhase::Components);
              RunFeatureRegistrations({{"expedition", &RegisterExpeditionFeature}});
          }) {
        plat::Log::SetSink([](bool, std::string_view) {});
        tables.staticYuanZhengEventPool = std::make_unique<StaticYuanZhengEventPool>();
        for (int t = 1; t <= 3; ++t) {
            StaticYuanZhengEventVo& r = tables.staticYuanZhengEventPool->datapool.emplace_back();
            r.id = t;
            r.type = t;
        }
        pool->yuanzhengModel = pool->factories.yuanzhengModel();
        nlohmann::json all = nlohmann::json::array();
        for (int l = 1; l <= lines; ++l) all.push_back(Line(l));
        const int now = lines - 2;
        pool->UpdateModels(Run(now, all).dump());
        step = Run(now, {Line(now)}).dump();
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        if (plat::GameObject* go = ui->Create(PANEL_ID::YuanZhengPanel)) panel = go->GetComponent<YuanZhengPanel>();
        rt.Frame(0);
    }
    ~MazeScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
    double Once() {
        const auto a = std::chrono::steady_clock::now();
        pool->UpdateModels(step);
        panel->InitEventBar();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    }
};

void BM_MergeAndDraw(benchmark::State& state) {
    MazeScene big(1000), small(10);
    if (!big.panel || !small.panel) {
        state.SkipWithError("the maze did not open");
        return;
    }
    double tBig = 0, tSmall = 0;
    for (auto _ : state) {
        tBig += big.Once();
        tSmall += small.Once();
    }
    state.counters["ratio"] = tSmall > 0 ? tBig / tSmall : 0;
}
BENCHMARK(BM_MergeAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
