// Frames of an aeroplane run with 200 live run objects after warm-up (the run's fixed step, the
// objects' own per-frame steps, the map, rocket and status view) against the same scene whose
// objects are moved by one bare per-frame component instead, in the same run; the ratio says
// what the run's own bookkeeping costs. Both report allocations and scene objects made per
// frame (0 expected: everything comes from the pools). Then 1000 spawns of a band built and
// sorted against a plain sort of 1000 floats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/DataPool.h"
#include "core/FrameCenterManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/DragonEffectView.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiBattleRole.h"
#include "minigame/run/ObjectPool.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiEnemyPool.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/TableCells.h"
#include "support/ClientGame.h"
#include "support/SceneSteps.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "minigame/MiniGameFeature.h"

namespace {

// Builds a table row from literal cell texts, given in the order of the row's columns, so the
// scene needs no table files.
template <class Row>
Row Parse(const std::vector<std::string_view>& cells) {
    return Row(TableCells(cells));
}

// Moves the run's objects as plainly as a frame can: down by their scroll, nothing else.
class BareMover : public plat::Component {
public:
    PLAT_COMPONENT(BareMover)
    std::vector<plat::GameObject*> objects;

protected:
    void Update() override {
        // The closing factor of zero makes dy zero at any finite speed. Each object still has its
        // position read and written back, which costs what a move costs but lets none drift away.
        const float dy = 0.02f * (FeiJiBattlePanel::instance ? FeiJiBattlePanel::instance->rocketFlySpeed : 0.f) * 0.f;
        for (plat::GameObject* go : objects) {
            plat::Vec3 at = go->localPosition();
            at.y -= dy;
            go->SetLocalPosition(at);
        }
    }
};

// One run prepared for both frame benchmarks: tables first, then the panel, then 200 objects
// placed by hand, then the warm-up. If the panel doesn't appear, run stays null and the benchmarks
// skip.
struct Scene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    StaticDataPool tables{testsupport::NoTables()};
    ActivePool activePool;
    UIManager* ui = nullptr;
    FeiJiBattlePanel* run = nullptr;

    Scene() {
        plat::Log::SetSink([](bool, std::string_view) {});
        testsupport::RegisterSceneComponents();
        RegisterMiniGameFeature(FeaturePhase::Components);
        PanelLoader::SetCache(&cache);
        runtime().input().SetScreenSize(720, 1280);
        DataPool& p = *DataPool::instance;
        RunDataPoolRegistrations(p, {{"minigame", &RegisterMiniGameFeature}});
        p.feiJiDataPool = p.factories.feiJiDataPool();
        p.objectPool = p.factories.objectPool();
        // Still objects: none falls, drifts or leaves, so the same 200 stay live.
        tables.staticFeiJiEnemyPool = std::make_unique<StaticFeiJiEnemyPool>();
        // The leading cells 7 and 3 are the numbers passed to CreateEnemy and CreateSceneItem
        // below; change them together.
        tables.staticFeiJiEnemyPool->datapool = {Parse<StaticFeiJiEnemyVo>({"7", "石", "0", "0", "shi", "0", "0", "anim_yunshi", "5", "FALSE"}),
                                                 Parse<StaticFeiJiEnemyVo>({"3", "云", "0", "0", "yun", "0", "0", "", "0", "FALSE"})};
        tables.staticFeiJiItemPool = std::make_unique<StaticFeiJiItemPool>();
        tables.staticFeiJiItemPool->datapool = {Parse<StaticFeiJiItemVo>({"1", "金币", "1", "10", "0", "0", "item_gold", "0", "40", "0"})};
        // Both level tables get the same single row. Its spawn cells are empty, so the level adds
        // nothing to the 200 objects made by hand.
        for (auto* pool : {&tables.staticFeiJiGameLevelPool, &tables.staticFeiJiGameLevelScenePool}) {
            *pool = std::make_unique<StaticFeiJiGameLevelPool>();
            (*pool)->datapool = {Parse<StaticFeiJiGameLevelVo>({"0", "1000000", "", "", "FALSE"})};
        }
        plat::GameObject* root = runtime().Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        ui->Create(PANEL_ID::FeiJiBattlePanel);
        Frame();
        run = FeiJiBattlePanel::instance;
        if (!run) return;
        // Set ahead of Init and very large, because the library decides how many frames the run
        // has to last.
        run->initFuel = 1'000'000'000;
        run->Init();
        run->OnTouchBegin();
        // The three loops make 100, 60 and 40 objects, the 200 that both frame benchmarks insist
        // on. Their second arguments span -350 to 343, -330 to 319 and -340 to 323.
        for (int i = 0; i < 100; ++i) run->CreateEnemy(7, i * 7 - 350);
        for (int i = 0; i < 60; ++i) run->CreateItem(1, i * 11 - 330);
        for (int i = 0; i < 40; ++i) run->CreateSceneItem(3, i * 17 - 340);
        // 200 frames of 0.02 s are 4 s of scene time.
        for (int i = 0; i < 200; ++i) Frame(0.02);  // warm-up: take-off, start boost and its end
    }
    // The loader holds a pointer to the cache member, so it must let go before the members are
    // destroyed.
    ~Scene() override { PanelLoader::SetCache(nullptr); }
};

// Built on the first call and kept until the program ends, so whatever one benchmark changes in
// the scene, the next one finds changed.
Scene& TheScene() {
    static Scene s;
    return s;
}

// Takes its baselines just before the loop and reports differences, so setup is not counted. The
// caller must have checked that the run exists.
void Frames(benchmark::State& state, Scene& s) {
    const long allocations = gAllocations.load();
    const size_t objects = plat::Object::LiveCount();
    const int loads = DragonEffectView::DataLoads();
    long frames = 0;
    for (auto _ : state) {
        s.Frame(0.02);
        ++frames;
    }
    // Read after the loop: a value below 200 shows that objects were lost while measuring.
    state.counters["live"] = double(s.run->RoleCount());
    state.counters["allocs/frame"] = AllocationsPer(allocations, frames);
    // This is the net change in live objects, so one made and destroyed within the loop cancels
    // out.
    state.counters["objects made"] = double(plat::Object::LiveCount()) - double(objects);
    state.counters["effect loads"] = double(DragonEffectView::DataLoads() - loads);
}

void BM_RunFrames(benchmark::State& state) {
    Scene& s = TheScene();
    // With another number of objects the two benchmarks would not compare, so it skips with the
    // count found, or -1 if there is no run.
    if (!s.run || s.run->RoleCount() != 200) return state.SkipWithError(("the run did not take its 200 objects: " + std::to_string(s.run ? int(s.run->RoleCount()) : -1)).c_str());
    Frames(state, s);
}
BENCHMARK(BM_RunFrames);

// Runs after BM_RunFrames: it takes the run's steps away for good.
void BM_BareFrames(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.run || s.run->RoleCount() != 200) return state.SkipWithError(("the run did not take its 200 objects: " + std::to_string(s.run ? int(s.run->RoleCount()) : -1)).c_str());
    // The library may call this function several times to settle its iteration count. The static
    // initialiser runs once, so the scene gets one mover and not one more per call.
    static BareMover* mover = [&s] {
        auto* m = s.run->gameObject()->AddComponent<BareMover>();
        for (const auto& ref : s.run->roles)
            if (FeiJiBattleRole* role = ref.Get()) {
                role->ClearEvt();
                // The mover keeps plain pointers, so these objects have to outlive it; references
                // that are already empty were passed over above.
                m->objects.push_back(role->gameObject());
            }
        // The comma puts both clears under the one condition. Emptying the two lists takes away
        // the fixed steps, while the objects themselves stay in the scene.
        if (FrameCenterManager::fixInstance) FrameCenterManager::fixInstance->list.clear(), FrameCenterManager::fixInstance->goList.clear();
        return m;
    }();
    (void)mover;
    // One frame outside the measurement lets the new mover run before the baselines are taken.
    s.Frame(0.02);
    Frames(state, s);
}
BENCHMARK(BM_BareFrames);

void BM_BuildAndSortSpawns(benchmark::State& state) {
    static std::mt19937 engine(7);
    // The row draws its random numbers through this static hook, so it is set before the first
    // GetEnemyArr and cleared after the loop. The engine is static too, so repeated calls continue
    // its sequence.
    StaticFeiJiGameLevelVo::random = [] { return std::uniform_real_distribution<float>(0, 0.99f)(engine); };
    // The third cell asks for 1000 spawns of enemy 7, the same count as the floats sorted below.
    const StaticFeiJiGameLevelVo band = Parse<StaticFeiJiGameLevelVo>({"0", "100000", "7|1000", "", "FALSE"});
    for (auto _ : state) benchmark::DoNotOptimize(band.GetEnemyArr());
    StaticFeiJiGameLevelVo::random = nullptr;
}
BENCHMARK(BM_BuildAndSortSpawns);

void BM_SortFloats(benchmark::State& state) {
    std::mt19937 engine(7);
    std::vector<float> values(1000);
    for (float& v : values) v = std::uniform_real_distribution<float>(0, 100000)(engine);
    for (auto _ : state) {
        // Sorting a fresh copy gives each iteration the same unsorted input; sorting in place
        // would hand later iterations sorted values. The copy is part of the measured time.
        std::vector<float> copy = values;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SortFloats);

} // namespace

CLIENT_BENCHMARK_MAIN()
