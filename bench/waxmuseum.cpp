// The wax museum with N figures (all known, half active) and ten copies of each in the bag: one
// pd 1092 with the board open (the model's update, the board's totals, sort and grid rebuild,
// the cells' own redraw, the dots) followed by the super museum's feed list, against one pass
// copying the N figure rows and the 10 x N copy records in the same run. Run at 250 and 500
// figures: the ratio of the two must not grow with N.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/OwnedService.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "hub/bag/PackageModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "support/RegisterFeatures.h"

namespace {

constexpr int kCopies = 10;

nlohmann::json Figure(int id, int level, bool open) {
    return {{"id", id}, {"jie", open ? 3 : 0}, {"progress", 1}, {"level", level}, {"open", open}, {"star6", false}, {"jie6", false}};
}

struct MuseumScene : PanelScene {
    UIManager* ui = nullptr;
    LaXiangGuanPanel* board = nullptr;
    int figures = 0;

    explicit MuseumScene(int n)
        : PanelScene(
              [] {
                  RunFeatureRegistrations(testsupport::Join({ClientLayer::hub(), ClientLayer::herocraft()}));
              }, true),
          figures(n) {
        pool->laxiangModel = pool->factories.laxiangModel();
        pool->packageModel = pool->factories.packageModel();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        tables.staticLaXiangPool = std::make_unique<StaticLaXiangPool>();
        nlohmann::json records = nlohmann::json::array(), bag = nlohmann::json::array();
        for (int i = 0; i < n; ++i) {
            const int id = 100000 + i, item = 4000036 + i;
            StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
            hero.templeteId = id;
            hero.color = 3 + i % 4;
            StaticItemVo& it = tables.staticItemPool->datapool.emplace_back();
            it.recordId = item;
            it.color = 2 + i % 4;
            StaticLaXiangVo& row = tables.staticLaXiangPool->datapool.emplace_back();
            row.templateId = id;
            row.itemId = item;
            row.tupoAtt.resize(2);
            row.tupoAtt[0].type = 35;
            row.tupoAtt[1].type = 6;
            records.push_back(Figure(id, 10, i % 2 == 0));
            bag.push_back({{"a", i + 1}, {"b", item}, {"c", kCopies}});
        }
        pool->laxiangModel->UpdateLaXiang({{"laxiangs", records}});
        pool->packageModel->Update({{"a", bag}});
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        if (plat::GameObject* go = ui->Create(PANEL_ID::LaXiangGuanPanel)) board = go->GetComponent<LaXiangGuanPanel>();
        rt.Frame(0);
        rt.Frame(0);
    }
    ~MuseumScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

void BM_FigureMessageWithBoardAndFeedList(benchmark::State& state) {
    MuseumScene scene(int(state.range(0)));
    if (!scene.board) {
        state.SkipWithError("the museum board did not open");
        return;
    }
    LaXiangModel& m = *scene.pool->laxiangModel;
    int level = 10;
    for (auto _ : state) {
        const nlohmann::json msg = {{"pd", 1092}, {"laxiangs", {Figure(100000, ++level, true)}}};
        m.UpdateLaXiang(msg);
        scene.events.CallEvent(1092, EventParam(&msg));
        benchmark::DoNotOptimize(m.GetAllItemLaXiangItem().size());
    }
    state.counters["copies"] = double(m.allItemVos.size());
}
BENCHMARK(BM_FigureMessageWithBoardAndFeedList)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

// The floor: one pass copying the figure rows and the copy records.
void BM_CopyRowsAndRecords(benchmark::State& state) {
    MuseumScene scene(int(state.range(0)));
    LaXiangModel& m = *scene.pool->laxiangModel;
    m.GetAllItemLaXiangItem();
    const std::vector<LaXiangItemVo> records = m.allItemVos;
    for (auto _ : state) {
        std::vector<StaticLaXiangVo> rows(scene.tables.staticLaXiangPool->datapool.begin(),
                                          scene.tables.staticLaXiangPool->datapool.end());
        std::vector<LaXiangItemVo> copies = records;
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(copies.data());
    }
    state.counters["copies"] = double(records.size());
}
BENCHMARK(BM_CopyRowsAndRecords)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
