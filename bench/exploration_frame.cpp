// One frame of the scene with the exploration screen open on three running squads against the
// same frame with the screen hidden, in the same run. The bars count down every frame, but
// rewrite their labels only when the shown second changes; "ratio" is the frame with the screen
// over the frame without it, and "rewrites/s" the countdown label's changes per second of the
// clock (one).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "expedition/exploration/TanSuoBar.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPanel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticTanSuoPool.h"
#include "ui/panels/UIManager.h"
#include "PanelScene.h"
#include "BenchMain.h"
#include "expedition/ExpeditionFeature.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int64_t kNow = 1'700'000'000'000;

// Holds the whole setup for one benchmark call. The constructor fills tables, heroes, clock and
// squads before it creates the panel, so the screen opens on complete data.
struct ExplorationScene : PanelScene {
    UIManager* ui = nullptr;
    TanSuoPanel* panel = nullptr;
    // A reference to the shared instance, not a copy: assigning a fresh HubReads through it in the
    // constructor and destructor keeps values from passing between scenes.
    HubReads& hub = HubReads::Get();

    ExplorationScene()
        : PanelScene([] {
              RegisterHeroFeature(FeaturePhase::Components);
              RunFeatureRegistrations({{"expedition", &RegisterExpeditionFeature}});
          }) {
        plat::Log::SetSink([](bool, std::string_view) {});
        hub = HubReads();
        hub.zhuanshen = 1;
        tables.staticTanSuoPool = std::make_unique<StaticTanSuoPool>();
        tables.staticTanSuoPool->datapool.push_back(StaticTanSuoVo{});
        tables.staticTanSuoPool->datapool.back().exp = 0.5f;
        tables.staticTanSuoPool->datapool.back().gold = 1.25f;
        pool->tansuoModel = pool->factories.tansuoModel();
        pool->heroModel = MakeOwnedService<HeroModel>();
        nlohmann::json als = nlohmann::json::array();
        for (int k = 1; k <= 3; ++k) {
            std::vector<int> heroes;
            for (int i = 0; i < 6; ++i) {
                auto h = std::make_shared<HeroVo>();
                // Ten numbers per squad keep the hero indexes apart: squad 2 holds 20 to 25. The
                // template ids do repeat from squad to squad.
                h->index = k * 10 + i;
                h->templateId = 20001 + i;
                h->zhanli = 1000 + i;
                pool->heroModel->cells.push_back(h);
                heroes.push_back(h->index);
            }
            // For squad 2 this gives a b of kNow minus 7,200,000 and a c of 12000, so the three
            // squads differ in both.
            als.push_back({{"a", k}, {"b", kNow - 3'600'000 * k}, {"c", 6000 * k}, {"d", heroes}});
        }
        pool->SetServerTime(kNow);
        pool->UpdateModels(nlohmann::json{{"pd", 1091}, {"als", als}, {"reward", ""}, {"exp", 0}, {"heroIndexs", nlohmann::json::array()}}.dump());
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        // The panel stays null when the screen can't be created; the benchmark tests for that
        // before its first frame.
        if (plat::GameObject* go = ui->Create(PANEL_ID::TanSuoPanel)) panel = go->GetComponent<TanSuoPanel>();
        // A frame of zero length runs the scene once without advancing its time.
        rt.Frame(0);
    }
    ~ExplorationScene() {
        hub = HubReads();
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
    // Moves the scene by a fixed sixtieth of a second and returns the real seconds that took, so
    // the countdown doesn't depend on the speed of the machine.
    double Frame() {
        const auto a = std::chrono::steady_clock::now();
        rt.Frame(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    }
};

void BM_FrameWithExploration(benchmark::State& state) {
    ExplorationScene scene;
    TanSuoBar* bar = scene.panel ? scene.panel->Bar(1) : nullptr;
    if (!bar || !bar->txtTime.Get()) {
        state.SkipWithError("the exploration screen did not open");
        return;
    }
    double tWith = 0, tWithout = 0;
    int64_t frames = 0, rewrites = 0;
    // Starting from the text already shown keeps the initial label out of the rewrite count.
    std::string shown = bar->txtTime->text();
    for (auto _ : state) {
        tWith += scene.Frame();
        ++frames;
        // Compares texts, so writing the same text again would not count.
        if (bar->txtTime->text() != shown) {
            shown = bar->txtTime->text();
            ++rewrites;
        }
        // The switch is kept out of the library's time, and Frame times itself, so it is in
        // neither sum. The library's own figure covers both frames of an iteration; only the ratio
        // separates them.
        state.PauseTiming();
        scene.panel->gameObject()->SetActive(false);
        state.ResumeTiming();
        tWithout += scene.Frame();
        state.PauseTiming();
        scene.panel->gameObject()->SetActive(true);
        state.ResumeTiming();
    }
    // Sums of 3 ms with the screen and 2 ms without give 1.5. For the rate below, 60 iterations
    // are 120 frames or 2 s of clock, so 2 rewrites give 1.
    state.counters["ratio"] = tWithout > 0 ? tWith / tWithout : 0;
    // Both frames of an iteration move the clock.
    state.counters["rewrites/s"] = frames > 0 ? double(rewrites) / (2.0 * kFrame * double(frames)) : 0;
}
BENCHMARK(BM_FrameWithExploration)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
