// A home message (pd 1116) with 500 placed pieces and 200 diary entries: parsing it, the
// model's Update and the open home screen's redraw (the route and the screen's listener, one
// frame), against parsing the same text alone, in the same run. The ratio of the two says what
// the model and the screen cost over the JSON reader.
#include <benchmark/benchmark.h>

#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/json/JsonParse.h"

#include "BenchMain.h"
#include "HomeScene.h"

namespace {

HomeScene& TheScene() {
    static HomeScene s;
    return s;
}
void BM_ParseOnly(benchmark::State& state) {
    HomeScene& s = TheScene();
    for (auto _ : state) benchmark::DoNotOptimize(plat::JsonParse(s.text));
}
BENCHMARK(BM_ParseOnly);

void BM_RouteUpdateAndRedraw(benchmark::State& state) {
    HomeScene& s = TheScene();
    if (!s.home) return state.SkipWithError("the home screen did not open");
    const JiaYuanZhuangBanStage* stage = s.home->zhuangBan.Get();
    if (!stage || stage->cells.empty()) return state.SkipWithError("the home screen drew no piece");
    DataPool& p = *DataPool::instance;
    for (auto _ : state) {
        p.AddServerData(s.text);
        s.Frame();
    }
    state.counters["pieces"] = double(p.jiaYuanModel->useJiaJuList.size());
    state.counters["drawn"] = double(stage->cells.size());
}
BENCHMARK(BM_RouteUpdateAndRedraw);

} // namespace

CLIENT_BENCHMARK_MAIN()
