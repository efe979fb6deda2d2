// A battle record of 30 rounds x 12 actions x 6 targets (six heroes a side). Parsing it into a
// record is timed against a plain JSON parse of the same text; replaying it at the highest speed
// (setting 7, factor 8) is timed per frame against the same frames of the same scene without a
// replay view, in the same run.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleFeature.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/view/SpineHeroView.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/ClientGame.h"
#include "ui/panels/PanelLoader.h"
#include "ReplayScene.h"
#include "BenchMain.h"

namespace {

using replay_scene::RecordText;

void BM_PlainJsonParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(plat::JsonParse(RecordText()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RecordText().size()));
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMicrosecond);

void BM_BattleRecordParse(benchmark::State& state) {
    for (auto _ : state) {
        auto tree = plat::JsonParse(RecordText());
        BattleModel m;
        m.UpdateResult(*tree);
        benchmark::DoNotOptimize(m.rounds.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RecordText().size()));
}
BENCHMARK(BM_BattleRecordParse)->Unit(benchmark::kMicrosecond);

void BM_ReplayFrame(benchmark::State& state) {
    ReplayScene scene;
    const bool replay = state.range(0) != 0;
    if (replay) scene.Start();
    for (int i = 0; i < 10; ++i) scene.Frame();
    for (auto _ : state) {
        if (replay && scene.view->battleModel->end) {
            state.PauseTiming();
            scene.Start();
            state.ResumeTiming();
        }
        scene.Frame();
    }
    state.SetLabel(replay ? "with the replay at speed 7" : "same scene, no replay view");
}
BENCHMARK(BM_ReplayFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
