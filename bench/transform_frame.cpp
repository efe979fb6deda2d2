// Three screens' frames with each object's matrices kept until it or an ancestor changes (/1),
// against the same frames with every matrix worked out again on each read (/0), in the same run:
// the bag's equipment list dragged, the home redrawing for its message, and a battle
// replay at the highest speed. Each frame ends with the headless renderer's pass, as the client's
// does, since numbering the panels and fitting them to the screen reads every widget's matrix.
// The ratio of each pair is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIScrollView.h"

#include "ArgTimes.h"
#include "BagScene.h"
#include "BenchMain.h"
#include "HomeScene.h"
#include "ReplayScene.h"

namespace {

// The mode a run asks for, back to kept matrices when it ends.
struct TransformMode {
    explicit TransformMode(const benchmark::State& state) { plat::GameObject::cacheTransforms = state.range(0) != 0; }
    ~TransformMode() { plat::GameObject::cacheTransforms = true; }
};

// The player drags the equipment list from its top down for half a second and back up, where
// it pulls against the edge: each frame moves the content and brings rows into view, and at the
// edge reads the bounds of every row's widgets.
void BM_BagEquipmentTabFrame(benchmark::State& state) {
    BagScene scene;
    if (!scene.panel) return state.SkipWithError("the bag panel did not open");
    scene.panel->radioChangeHandler0(PackagePanel::kTabEquip);
    scene.rt.Frame(1.0 / 60);
    plat::UIScrollView* sv = scene.panel->myScroller ? scene.panel->myScroller->scrollView.Get() : nullptr;
    if (!sv) return state.SkipWithError("the equipment list has no scroll view");
    plat::GameObject* content = sv->gameObject();
    const plat::Vec3 scale = content->parent() ? content->parent()->LossyScale() : plat::Vec3::One();
    const plat::Vec3 start = content->localPosition();
    sv->Press(true);
    sv->Drag({0, 20 * scale.y});
    scene.rt.Frame(1.0 / 60);
    if (content->localPosition() == start) return state.SkipWithError("the equipment list did not follow the drag");
    sv->Drag({0, -20 * scale.y}); // back at the top, where each cycle pulls against the edge
    scene.rt.Frame(1.0 / 60);
    plat::HeadlessRenderer renderer{scene.rt};
    TransformMode mode(state);
    int frame = 0;
    for (auto _ : state) {
        const float step = (frame++ / 30) % 2 ? -20.0f : 20.0f;
        sv->Drag({0, step * scale.y});
        scene.rt.Frame(1.0 / 60);
    }
    state.counters["rows_built"] = double(scene.panel->myScroller->bars.size());
}
BENCHMARK(BM_BagEquipmentTabFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_HomeRedrawFrame(benchmark::State& state) {
    HomeScene scene;
    if (!scene.home) return state.SkipWithError("the home screen did not open");
    plat::HeadlessRenderer renderer{scene.runtime()};
    TransformMode mode(state);
    DataPool& p = *DataPool::instance;
    for (auto _ : state) {
        p.AddServerData(scene.text);
        scene.Frame();
    }
    state.counters["pieces"] = double(p.jiaYuanModel->useJiaJuList.size());
}
BENCHMARK(BM_HomeRedrawFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BattleReplayFrame(benchmark::State& state) {
    ReplayScene scene;
    scene.Start();
    if (!scene.view) return state.SkipWithError("the battle panel did not open");
    for (int i = 0; i < 10; ++i) scene.Frame();
    plat::HeadlessRenderer renderer{scene.runtime()};
    TransformMode mode(state);
    for (auto _ : state) {
        if (scene.view->battleModel->end) {
            state.PauseTiming();
            scene.Start();
            state.ResumeTiming();
        }
        scene.Frame();
    }
}
BENCHMARK(BM_BattleReplayFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Prints, once every run is in, how much longer each frame takes from scratch than kept.
class RatioReporter : public bench::ArgTimesReporter {
public:
    void Finalize() override {
        const std::map<std::string, double>& scratch = Times("0");
        for (const auto& [name, kept] : Times("1")) {
            const auto it = scratch.find(name);
            if (it == scratch.end() || kept <= 0) continue;
            std::printf("%s: from scratch %.1f us, kept %.1f us, ratio %.2fx\n", name.c_str(), it->second, kept,
                        it->second / kept);
        }
        CheckedReporter::Finalize();
    }
};

} // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return bench::Run(argc, argv, &reporter);
}
