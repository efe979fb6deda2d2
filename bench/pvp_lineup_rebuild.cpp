// The blood arena editor's redraw after one placement: 300 owned heroes and a line-up of three
// starters and five substitutes on the shipped editor, the slots drawn and the list rebuilt from
// the candidates (each hero's row looked up once, then a stable sort) and packed into rows of
// four; compared with sorting as many keys (the 292 heroes off the line-up) with no lookups at
// all.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/lineup/PvpBuZhenCellIcon.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/PanelSceneTest.h"
#include "ui/panels/UIManager.h"
#include "BenchMain.h"
#include "PanelScene.h"
#include "support/RegisterFeatures.h"

namespace {

constexpr int kHeroes = 300;
constexpr int kRows = 600;

int TemplateOf(int i) { return 10001 + (i * 37) % kRows; }

// The editor's templates hold the hero views and the hero craft's parts, as in its tests.
void RegisterScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    RunFeatureRegistrations(ClientLayer::pvp());
}

struct World {
    PanelScene scene{&RegisterScene};
    XueZhanBuZhenPanel* panel = nullptr;
    DataPool& pool() { return *scene.pool; }

    World() {
        testsupport::InstallTemplatesAsAssets(scene.cache);
        scene.tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        scene.tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        scene.tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
        scene.tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        scene.tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        for (int i = 0; i < kRows; ++i) {
            StaticHeroVo& row = scene.tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = 10001 + i;
            row.color = 1 + i % 6;
        }
        pool().heroModel = MakeOwnedService<HeroModel>();
        pool().xueZhanModel = pool().factories.xueZhanModel();
        for (int i = 1; i <= kHeroes; ++i) {
            auto h = std::make_shared<HeroVo>();
            h->index = i;
            h->templateId = TemplateOf(i);
            h->star = i % 7;
            h->isMainRole = i == 1;
            pool().heroModel->cells.push_back(h);
        }
        // The editor's rows: five starter slots, four front and four back substitute slots.
        pool().xueZhanModel->UpdateBuZhen({{"pd", 1099}, {"zhenrong", {1, 2, 3, 0, 0}}, {"qianpai", {4, 5, 6, 0}},
                                           {"houpai", {7, 8, 0, 0}}, {"zhenrongZl", 0}, {"qianpaiZl", 0}, {"houpaiZl", 0}});
        plat::GameObject* root = scene.rt.Create("UIRoot");
        auto* ui = root->AddComponent<UIManager>();
        ui->center = scene.rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::XueZhanBuZhenPanel);
        for (int i = 0; i < 2; ++i) scene.rt.Frame(0);
        panel = go ? go->GetComponent<XueZhanBuZhenPanel>() : nullptr;
    }
    ~World() {
        AssetSource::Install({});
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }

    // The slots the editor shows, empty or not.
    int DrawnSlots() const {
        int n = 0;
        for (int pos = 1; pos <= 3; ++pos)
            for (const auto& icon : panel->Icons(pos))
                if (icon && icon->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_PlacementRebuild(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.panel) return state.SkipWithError("the line-up editor did not open");
    if (w.DrawnSlots() == 0) return state.SkipWithError("the line-up editor drew no slot");
    auto* starters = XueZhanBuZhenPanel::Row(1);
    const auto& cells = w.pool().heroModel->cells;
    int k = 0;
    for (auto _ : state) {
        // The second starter slot takes each free hero in turn (heroes 9 on), the main hero stays.
        starters->Set(1, cells[size_t(8 + k++ % (kHeroes - 8))]);
        w.panel->ShowView();
        benchmark::DoNotOptimize(w.panel->rows.size());
    }
    state.counters["rows"] = double(w.panel->rows.size());
    state.counters["slots"] = double(w.DrawnSlots());
}

void BM_SortKeysOnly(benchmark::State& state) {
    using Key = std::tuple<bool, int, int, int>;
    std::vector<Key> base;
    for (int i = 9; i <= kHeroes; ++i) base.emplace_back(false, -(1 + (TemplateOf(i) - 10001) % 6), -(i % 7), -TemplateOf(i));
    for (auto _ : state) {
        std::vector<Key> keys = base;
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

} // namespace

BENCHMARK(BM_PlacementRebuild);
BENCHMARK(BM_SortKeysOnly);
CLIENT_BENCHMARK_MAIN()
