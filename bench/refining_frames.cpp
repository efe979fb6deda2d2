// The frame cost of the refining screen: 600 frames of the main screen with four refining slots
// (two finished, listed by the floating tip; two counting down) with panel 165 open on top
// (four slot clocks redrawn each frame), against the same 600 frames with the panel closed, in
// the same run. The ratio of the two is the screen's own cost.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "herocraft/refining/LianZhiModel.h"
#include "hub/bag/PackageModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "BenchMain.h"
#include "MainScreenScene.h"
#include "core/FeatureRegistry.h"
#include "support/RegisterFeatures.h"

namespace {

constexpr int kFrames = 600;

struct Scene : MainScreenScene {
    Scene()
        : MainScreenScene([](DataPool& p) {
              testsupport::RegisterComponents(ClientLayer::herocraft());
              p.packageModel = MakeOwnedService<PackageModel>();
              p.lianzhiModel = MakeOwnedService<LianZhiModel>();
              RunDataPoolRegistrations(p, ClientLayer::herocraft());
          }) {
        DataPool& p = *DataPool::instance;
        const int64_t now = p.GetServerTime();
        auto slot = [](int id, int64_t start, int num) {
            return nlohmann::json{{"id", id}, {"itemId", 4300001}, {"exp", 0}, {"startTime", start}, {"num", num}};
        };
        p.AddServerData(nlohmann::json{{"pd", 1075},
                                       {"lianzhis", {slot(1, now - 90000000, 2), slot(2, now, 3), slot(3, now - 100000000, 1),
                                                     slot(4, now - 60000, 6)}}}
                            .dump());
        for (int i = 0; i < 4; ++i) Frame();
    }
    bool PanelOpen() const { return ui->GetPanelById(PANEL_ID::LianZhiPanel) != nullptr; }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

// Arg 0: the panel closed; arg 1: open on top of the main screen.
void BM_RefiningFrames(benchmark::State& state) {
    Scene& s = TheScene();
    const bool open = state.range(0) == 1;
    if (open && !s.PanelOpen()) {
        s.ui->Create(PANEL_ID::LianZhiPanel);
        for (int i = 0; i < 4; ++i) s.Frame();
    }
    if (!open && s.PanelOpen()) {
        s.ui->Destroy(PANEL_ID::LianZhiPanel);
        for (int i = 0; i < 60; ++i) s.Frame();
    }
    if (s.PanelOpen() != open) {
        state.SkipWithError("the refining screen did not open or close");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) s.Frame();
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_RefiningFrames)->Arg(0)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
