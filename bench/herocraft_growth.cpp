// The growth screen with 300 idle heroes: the candidate list and the red dots of one redraw on
// each of the three tabs, and one pass of the one-click star-up over the same 300 (pool rebuilt,
// selection sorted, group search), each beside copying the idle list alone in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/OwnedService.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "herocraft/growth/YiJianShengXingPanel.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "support/RegisterFeatures.h"

namespace {

// Each benchmark builds its own GrowthScene before its loop, so setup is untimed and no selection
// or tab carries over from another benchmark. The scene fills the hero model directly, without a
// server message, and opens both panels over it. The two panel benchmarks then call the panels'
// methods by hand, while the copy benchmark reads just the model's list.
constexpr int kHeroes = 300;

struct GrowthScene : PanelScene {
    // The panel pointers stay null when a panel cannot be created, and the benchmarks that use
    // them test for that first.
    UIManager* ui = nullptr;
    HeroJinJiePanel* growth = nullptr;
    YiJianShengXingPanel* oneClick = nullptr;

    GrowthScene()
        : PanelScene(
              [] {
                  RunFeatureRegistrations(ClientLayer::hub());
                  testsupport::RegisterComponents(ClientLayer::herocraft());
              }, true) {
        pool->heroModel = MakeOwnedService<HeroModel>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        // Thirty templates over six colours, five templates to a colour.
        for (int t = 0; t < 30; ++t) {
            StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = 20000 + t;
            row.color = 1 + t % 6;
        }
        // The bound is inclusive and makes 301 heroes: the first is the one both panels are opened
        // on, which leaves 300 others.
        for (int i = 0; i <= kHeroes; ++i) {
            auto h = std::make_shared<HeroVo>();
            h->index = i + 1;
            // For i = 35 this gives template 20005 (colour 6), star 4 and level 36, so the list
            // mixes all three values.
            h->templateId = 20000 + i % 30;
            h->star = 1 + i % 4;
            h->level = 1 + i % 50;
            pool->heroModel->cells.push_back(h);
        }
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        if (plat::GameObject* go = ui->Create(PANEL_ID::HeroJinJiePanel)) growth = go->GetComponent<HeroJinJiePanel>();
        // The panel gets a raw pointer; the model's cells own the hero and must keep it while the
        // panel is in use.
        if (growth) growth->Create(pool->heroModel->cells.front().get(), 0);
        if (plat::GameObject* go = ui->Create(PANEL_ID::YiJianShengXingPanel)) oneClick = go->GetComponent<YiJianShengXingPanel>();
        rt.Frame(0);
        if (oneClick) oneClick->Create(pool->heroModel->cells.front().get());
    }
    // Runs before the members and the base are destroyed, so the shared loader state is cleared
    // while the scene still exists.
    ~GrowthScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

void BM_CandidateListsAndDots(benchmark::State& state) {
    GrowthScene scene;
    if (!scene.growth) {
        state.SkipWithError("the growth screen did not open");
        return;
    }
    int tab = 0;
    for (auto _ : state) {
        // Goes 1, 2, 3 and back to 1, so the reported time is an average over the three tabs.
        scene.growth->nowType = 1 + tab++ % 3;
        scene.growth->ShowHero();
        scene.growth->UpdatePt();
    }
    // Read after the last redraw, to set the rows really built against the 300 candidates.
    state.counters["rows_built"] = double(scene.growth->scrollView->bars.size());
}
BENCHMARK(BM_CandidateListsAndDots)->Unit(benchmark::kMicrosecond);

void BM_OneClickPass(benchmark::State& state) {
    GrowthScene scene;
    if (!scene.oneClick) {
        state.SkipWithError("the one-click panel did not open");
        return;
    }
    for (auto _ : state) {
        // The selection is handed the whole pool again on each pass, so a pass does not start from
        // what the previous one left selected.
        ShengJiSelection::SetHeros(scene.oneClick->allHeros);
        // Set before every call, so OnHeroRemove is entered with the same flag each time.
        scene.oneClick->waiting = true;
        scene.oneClick->OnHeroRemove({});
    }
    state.counters["pool"] = double(scene.oneClick->allHeros.size());
}
BENCHMARK(BM_OneClickPass)->Unit(benchmark::kMicrosecond);

// The floor: copying the idle heroes into a list of their own.
void BM_CopyIdleList(benchmark::State& state) {
    GrowthScene scene;
    for (auto _ : state) {
        std::vector<HeroVo*> copy;
        // Room for all the heroes at once keeps this to one allocation per pass.
        copy.reserve(scene.pool->heroModel->cells.size());
        // Copies raw pointers, so no reference counts are touched, and skips heroes with suo set.
        for (const auto& h : scene.pool->heroModel->cells)
            if (!h->suo) copy.push_back(h.get());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyIdleList)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
