// The collection with 300 catalogue templates, 300 idle heroes and 40 halls: the hero tab built
// and redrawn on a hero message, and the hall tab's red dots on a hall message, each beside
// building the same number of plain label rows and copying the idle list, in the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "ClientLayers.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/OwnedService.h"
#include "core/TimeLine.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/collection/HeroTuJianPanel.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"
#include "core/FeatureRegistry.h"

namespace {

constexpr int kTemplates = 300;
constexpr int kHalls = 40;

// One hero is owned for each of the 300 templates, and the 40 halls draw on those same templates.
// If the panel cannot be created, the field panel stays null and the benchmarks that need it skip
// with an error.
struct CollectionScene : PanelScene {
    UIManager* ui = nullptr;
    HeroTuJianPanel* panel = nullptr;
    // Built once and kept, so the hall benchmark can apply it on every pass without timing its
    // construction.
    nlohmann::json hallMessage;

    CollectionScene()
        : PanelScene(
              [] {
                  RunFeatureRegistrations(ClientLayer::herocraft());
              }, true) {
        // Models and tables are filled before the panel is created further down, so its first
        // frame already finds them.
        pool->heroModel = MakeOwnedService<HeroModel>();
        pool->heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
        pool->pifuModel = MakeOwnedService<PiFuModel>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticHeroTuJianPool = std::make_unique<StaticHeroTuJianPool>();
        tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
        for (int t = 0; t < kTemplates; ++t) {
            StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = 20000 + t;
            row.color = 1 + t % 6;
            row.zhongzu = t % 4;
            row.tjg = 1;
        }
        for (int i = 0; i < kTemplates; ++i) {
            // Template ids run over the same 20000 to 20299 as the rows above, so every hero has
            // its row. Indexes start at 1.
            auto h = std::make_shared<HeroVo>();
            h->index = i + 1;
            h->templateId = 20000 + i;
            pool->heroModel->cells.push_back(h);
        }
        hallMessage["tujians"] = nlohmann::json::array();
        for (int k = 0; k < kHalls; ++k) {
            StaticHeroTuJianVo& hall = tables.staticHeroTuJianPool->datapool.emplace_back();
            hall.id = k + 1;
            // Each hall takes six consecutive templates: hall 1 has 20000 to 20005 and hall 40 has
            // 20234 to 20239. Forty halls use 240 of the 300, so none overlap; from the 51st hall
            // on, the modulo would start handing out the first templates again.
            hall.heroId1 = 20000 + (k * 6) % kTemplates, hall.heroId2 = hall.heroId1 + 1, hall.heroId3 = hall.heroId1 + 2;
            hall.heroId4 = hall.heroId1 + 3, hall.heroId5 = hall.heroId1 + 4, hall.heroId6 = hall.heroId1 + 5;
            hall.att1 = {{1, 10}};
            // The "a" value repeats hall.id, which ties each entry to its table row, so the two
            // must be numbered alike.
            hallMessage["tujians"].push_back({{"a", k + 1}, {"b", 6}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}});
        }
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        if (plat::GameObject* go = ui->Create(PANEL_ID::HERO_TUJIAN_Panel)) panel = go->GetComponent<HeroTuJianPanel>();
        rt.Frame(0);
    }
    // Clears the loader's static state before the base class destroys the scene it was set up for.
    ~CollectionScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

// One pass times two things together: showing the view, and whatever the listeners of the hero
// message do. The event carries an empty parameter, so a listener has only the models to redraw
// from.
void BM_CatalogueBuildAndHeroMessage(benchmark::State& state) {
    CollectionScene scene;
    if (!scene.panel) {
        state.SkipWithError("the collection did not open");
        return;
    }
    for (auto _ : state) {
        scene.panel->ShowView();
        EventCenter::instance->CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, EventParam{});
    }
    // Reported side by side because they differ in kind: datas holds the records behind the list,
    // bars the row objects made for them.
    state.counters["records"] = double(scene.panel->tujianScroller->datas.size());
    state.counters["rows_live"] = double(scene.panel->tujianScroller->bars.size());
}
BENCHMARK(BM_CatalogueBuildAndHeroMessage)->Unit(benchmark::kMicrosecond);

void BM_HallDotsOnHallMessage(benchmark::State& state) {
    CollectionScene scene;
    if (!scene.panel) {
        state.SkipWithError("the collection did not open");
        return;
    }
    // The model is updated before the dots are asked for, as a real hall message would do it. The
    // message is already a JSON tree, so no text parsing is timed.
    for (auto _ : state) {
        scene.pool->heroTuJianGuanModel->Update(scene.hallMessage);
        scene.panel->UpdateRedpoint();
    }
}
BENCHMARK(BM_HallDotsOnHallMessage)->Unit(benchmark::kMicrosecond);

// The floors: as many plain label rows as the hero tab has records, and one idle-list copy.
void BM_PlainLabelRows(benchmark::State& state) {
    CollectionScene scene;
    // Takes the row count from the opened panel to keep the floor comparable with the hero tab.
    // The 81 is used only when the panel did not open, as this benchmark does not need the panel
    // itself.
    const size_t rows = scene.panel ? scene.panel->tujianScroller->datas.size() : 81;
    plat::GameObject* holder = scene.rt.Create("Rows");
    for (auto _ : state) {
        for (size_t i = 0; i < rows; ++i) {
            plat::GameObject* row = scene.rt.Create("row", holder);
            row->AddComponent<plat::UILabel>()->SetText("row");
        }
        // Counting down keeps the remaining indexes valid even if Destroy detaches a child at
        // once. The test comes before the decrement, so three children are visited as 2, 1, 0 and
        // an empty holder is skipped without wrapping the unsigned index.
        for (size_t i = holder->childCount(); i-- > 0;) scene.rt.Destroy(holder->GetChild(i));
        scene.rt.Frame(0);
    }
}
BENCHMARK(BM_PlainLabelRows)->Unit(benchmark::kMicrosecond);

// The copied pointers are borrowed from the model's shared ones and live for one pass only.
// Reserving the full cell count means one allocation per pass, which belongs to the measured cost.
void BM_CopyIdleList(benchmark::State& state) {
    CollectionScene scene;
    for (auto _ : state) {
        std::vector<HeroVo*> copy;
        copy.reserve(scene.pool->heroModel->cells.size());
        for (const auto& h : scene.pool->heroModel->cells)
            if (!h->suo) copy.push_back(h.get());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyIdleList)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
