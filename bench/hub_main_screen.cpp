// The main screen's per-frame cost: four refining slots counting down, a share countdown set,
// and three dot messages drained each frame, against an idle frame of the same scene (no slots,
// no messages). Also the city-view entry (every dot and every button state redrawn once).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hub/HubReads.h"
#include "hub/MainPanel.h"
#include "BenchMain.h"
#include "MainScreenScene.h"

namespace {

using Scene = MainScreenScene;

Scene& TheScene() {
    static Scene s;
    return s;
}

void BM_IdleFrame(benchmark::State& state) {
    Scene& s = TheScene();
    s.hub.lianzhi.reset();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_IdleFrame);

void BM_MainScreenFrame(benchmark::State& state) {
    Scene& s = TheScene();
    DataPool& p = *DataPool::instance;
    const int64_t now = p.GetServerTime();
    s.hub.lianzhi = std::make_shared<HubReads::LianZhi>();
    s.hub.lianzhi->cells.assign(4, {.itemId = 7, .startTime = now + 3600000, .num = 2, .tip = false});
    p.lastShowTime = 1e9f; // the share countdown of the equipment panels
    for (auto _ : state) {
        for (const char* m : {R"({"pd":1022})", R"({"pd":1092})", R"({"pd":1035})"}) p.AddServerData(m);
        s.Frame();
    }
    s.hub.lianzhi.reset();
}
BENCHMARK(BM_MainScreenFrame);

void BM_CityViewEntry(benchmark::State& state) {
    Scene& s = TheScene();
    MainPanel* m = s.main();
    m->inMainCityView = true;
    for (auto _ : state) {
        m->UpdateTip();
        m->UpdateBtnState();
    }
    m->inMainCityView = false;
}
BENCHMARK(BM_CityViewEntry);

} // namespace

CLIENT_BENCHMARK_MAIN()
