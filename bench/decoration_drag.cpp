// The decoration stage under load: a drag move on a 2000-tile grid with 100 pieces standing on
// it (the drop test of a 3 x 2 piece and the redraw of every tile marker), against a plain pass
// that only switches the same markers off; and six street stages of 100 pieces each built, as
// the street screen builds them. The ratio of the first two says what the drop test adds to the
// marker redraw it cannot avoid.
#include <benchmark/benchmark.h>

#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuRoleVo.h"
#include "home/stage/JiaYuanMovableCell.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "support/ClientGame.h"
#include "core/AssetSource.h"
#include "support/PanelSceneTest.h"
#include "support/SceneSteps.h"
#include "ui/panels/PanelLoader.h"

#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "home/HomeFeature.h"

namespace {

constexpr int kColumns = 50, kRows = 40, kPieces = 100;

struct Scene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    StaticDataPool tables{testsupport::NoTables()};
    JiaYuanZhuangBanStage* stage = nullptr;
    JiaYuanMovableCell* dragged = nullptr;
    JieQuRoleVo street;

    Scene() {
        plat::Log::SetSink([](bool, std::string_view) {});
        plat::RegisterPlatformComponents();
        RegisterHomeFeature(FeaturePhase::Components);
        PanelLoader::SetCache(&cache);
        testsupport::InstallTemplatesAsAssets(cache);
        DataPool& p = *DataPool::instance;
        RunDataPoolRegistrations(p, {{"home", &RegisterHomeFeature}});
        p.jiaYuanModel = p.factories.jiaYuanModel();
        p.roleVo.roleId = "1";
        p.roleVo.roleName = "b";
        tables.staticJiaYuanMapPool = std::make_unique<StaticJiaYuanMapPool>();
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                StaticJiaYuanMapVo& t = tables.staticJiaYuanMapPool->datapool.emplace_back();
                t.x = x;
                t.y = y;
            }
        tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
        for (int id = 1; id <= 2; ++id) {
            StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
            r.id = id;
            r.width = id == 1 ? 1 : 3;
            r.height = id == 1 ? 1 : 2;
            r.layer = 1;
            r.eft = "null";
        }
        // 100 chairs on every other tile of the first rows, and one 3 x 2 table to drag.
        JiaYuanModel& own = *p.jiaYuanModel;
        own.roleName = "b";
        for (int i = 0; i < kPieces; ++i) {
            own.useJiaJuList.emplace_back(i == 0 ? 2 : 1, (i * 2) % kColumns, 20 + (i * 2) / kColumns, 0);
            street.useJiaJuList.push_back(own.useJiaJuList.back());
        }
        plat::GameObject* go = runtime().Create("stage");
        stage = go->AddComponent<JiaYuanZhuangBanStage>();
        stage->stage = plat::Ref<plat::GameObject>(runtime().Create("tiles", go));
        stage->tsJiaJu = plat::Ref<plat::GameObject>(runtime().Create("pieces", go));
        stage->mapObj = JiaYuanZhuangBanObj::kTemplate;
        stage->Create(&own, 0);
        stage->SetEnable(true);
        Frame();
        dragged = stage->cells.empty() ? nullptr : stage->cells.front().Get();
        if (dragged) dragged->OnDragDropStart();
    }
    ~Scene() override {
        AssetSource::Install({});
        PanelLoader::SetCache(nullptr);
    }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

void BM_DragMove(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.dragged) return state.SkipWithError("no piece to drag");
    float dx = 0;
    for (auto _ : state) {
        // Back and forth over free tiles and over the chairs.
        dx = dx > 600 ? 0 : dx + 64;
        s.dragged->gameObject()->SetLocalPosition({dx, -600, 0});
        s.dragged->OnDragDropMove({0, 0});
        benchmark::DoNotOptimize(s.dragged->canPlaceBlocks.size());
    }
    state.counters["tiles"] = double(kColumns * kRows);
}
BENCHMARK(BM_DragMove);

void BM_PlainMarkerPass(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.stage->ResetMap();
}
BENCHMARK(BM_PlainMarkerPass);

void BM_SixStreetStages(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        std::vector<plat::GameObject*> built;
        for (int i = 0; i < 6; ++i) {
            plat::GameObject* go = s.runtime().Create("street");
            auto* st = go->AddComponent<JiaYuanZhuangBanStage>();
            st->stage = plat::Ref<plat::GameObject>(s.runtime().Create("tiles", go));
            st->tsJiaJu = plat::Ref<plat::GameObject>(s.runtime().Create("pieces", go));
            st->Create(s.street, 0);
            built.push_back(go);
        }
        state.PauseTiming();
        for (plat::GameObject* go : built) s.runtime().Destroy(go);
        s.Frame();
        state.ResumeTiming();
    }
    state.counters["pieces"] = 6.0 * kPieces;
}
BENCHMARK(BM_SixStreetStages);

} // namespace

CLIENT_BENCHMARK_MAIN()
