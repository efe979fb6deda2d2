// The wardrobe editor with 1000 bag pieces: one toggle (the piece in and out again rebuilds
// totals, the bag sort and the bag rows each time) beside sorting the same list alone. The rows
// built stay bounded by the window whatever the bag holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/OwnedService.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/model/HeroModel.h"
#include "hero/wardrobe/EquipConfigInfoPanel.h"
#include "hero/HeroFeature.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

#include "PanelScene.h"
#include "BenchMain.h"

namespace {

constexpr int kPieces = 1000;

// Both benchmarks build this scene, so the editor and the bare sort work on the same bag. panel
// stays null when the editor could not be created, so it has to be checked before use.
struct EditorScene : PanelScene {
    EquipConfigInfoPanel* panel = nullptr;
    std::shared_ptr<EquipVo> piece;

    EditorScene()
        : PanelScene(
              [] {
                  RegisterEquipFeature(FeaturePhase::Components);
                  RegisterHeroFeature(FeaturePhase::Components);
              }) {
        pool->equipModel = MakeOwnedService<EquipModel>();
        pool->heroModel = MakeOwnedService<HeroModel>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        tables.staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();
        // Forty templates, ids 300 to 339. The different moduli vary colour, zhuangdeng, ware type
        // and taozhuang separately, so neighbouring rows differ in several fields at once.
        for (int i = 0; i < 40; ++i) {
            StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
            row.id = row.templateId = 300 + i;
            row.color = 1 + i % 6;
            row.zhuangdeng = i % 10;
            row.wareType = 1 + i % 8;
            row.warePos = row.wareType;
            row.taozhuangId = i % 3;
        }
        for (int i = 0; i < kPieces; ++i) {
            auto p = std::make_shared<EquipVo>();
            p->index = i + 1;
            // 7 and 40 share no factor, so the step visits all 40 templates before it repeats, and
            // each serves 25 of the 1000 pieces.
            p->equipTemlateId = 300 + (i * 7) % 40;
            p->strengLevel = i % 13;
            p->attributes = {{35, double(100 + i % 50)}, {1, 10}, {12, 2}};
            pool->equipModel->items.push_back(p);
        }
        // Element 500 has index 501, template 300 + 3500 % 40 = 320 and ware type 1 + 20 % 8 = 5.
        // Saved piece items[4], template 328, has that ware type too.
        piece = pool->equipModel->items[500];
        auto save = std::make_shared<EquipSaveVo>();
        save->index = 1;
        // These seven pieces have ware types 1, 8, 7, 6, 5, 4 and 3, all different; type 2 stays
        // without a piece.
        for (int k = 0; k < 7; ++k) save->equips.push_back(pool->equipModel->items[k]);
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::EquipConfigInfoPanel);
        rt.Frame(0);
        panel = go ? go->GetComponent<EquipConfigInfoPanel>() : nullptr;
        if (panel) panel->Create(save);
        rt.Frame(0);
    }
    // This body runs before the base scene's members are destroyed, so the cache and loader are
    // reset while those still exist.
    ~EditorScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

void BM_WardrobeToggle(benchmark::State& state) {
    EditorScene scene;
    if (!scene.panel) {
        state.SkipWithError("the editor did not open");
        return;
    }
    // The scene is not rebuilt between iterations: each one starts from the state the previous one
    // left.
    for (auto _ : state) scene.panel->UpdateBody(EventParam(scene.piece));
    state.counters["rows_built"] = double(scene.panel->myscroller.Get()->bars.size());
    state.counters["bag_rows"] = double(scene.panel->myscroller.Get()->datas.size());
}
BENCHMARK(BM_WardrobeToggle)->Unit(benchmark::kMicrosecond);

// The floor: the same bag sorted alone, from the same starting order each time.
void BM_SortSameBag(benchmark::State& state) {
    EditorScene scene;
    const auto start = scene.pool->equipModel->items;
    for (auto _ : state) {
        // The copy belongs inside the loop: without it, iterations after the first would sort an
        // already sorted list. Its cost is therefore part of the measured floor.
        auto list = start;
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return AITool::SortEquipLess(*a, *b); });
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SortSameBag)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
