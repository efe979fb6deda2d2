// A screen of 2,000 widgets (sprites and labels with colliders) in 20 clipped panels, 100 of
// them changing every frame. Reports time per frame for the frame itself (updates, the UI
// camera's input step, render-queue numbering through the headless renderer), for one hit
// test and for numbering alone, and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cmath>
#include <string>

#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "BenchMain.h"

namespace {

// Stands in for a running tween: moves its widget's alpha and width every frame.
class Pulse : public plat::Component {
public:
    PLAT_COMPONENT(Pulse)
    float t = 0;
    // t grows per frame, not per second, so a full wave takes about 126 frames (2 pi / 0.05) at
    // any frame rate. Alpha stays within 0 to 1 and width within 60 to 100. The sprite is used
    // without a check, so this component may only sit on an object that has one.
    void Update() override {
        t += 0.05f;
        auto* w = gameObject()->GetComponent<plat::UISprite>();
        w->SetAlpha(0.5f + 0.5f * std::sin(t));
        w->SetWidth(80 + int(20 * std::sin(t)));
    }
};

struct Screen {
    // The runtime must be declared before the renderer, which is built from it and, by reverse
    // order of destruction, goes first.
    plat::Runtime rt;
    plat::HeadlessRenderer renderer{rt};
    plat::UICamera* camera = nullptr;

    Screen() {
        rt.input().SetScreenSize(720, 1280);
        camera = rt.Create("UICamera")->AddComponent<plat::UICamera>();
        plat::GameObject* root = rt.Create("UI");
        root->SetLayer(plat::UICamera::kEventLayer);
        root->AddComponent<plat::UIPanel>();
        int pulses = 0;
        for (int p = 0; p < 20; ++p) {
            plat::GameObject* pgo = rt.Create("Panel" + std::to_string(p), root);
            pgo->SetLayer(plat::UICamera::kEventLayer);
            auto* panel = pgo->AddComponent<plat::UIPanel>();
            panel->SetDepth(p + 1);
            panel->SetClipping(plat::Clipping::Clip);
            panel->SetBaseClipRegion({0, 0, 700, 1200});
            // Per panel this makes 25 labels (i % 4 == 3) and 75 sprites, which gives 2,000
            // widgets over the 20 panels.
            for (int i = 0; i < 100; ++i) {
                plat::GameObject* go = rt.Create("w" + std::to_string(i), pgo);
                go->SetLayer(plat::UICamera::kEventLayer);
                // Ten columns and ten rows centred on the origin: x runs from -315 to 315 and y
                // from -540 to 540, so the 60 by 60 sprites fit within a 700 by 1200 area.
                go->SetLocalPosition({float((i % 10) * 70 - 315), float((i / 10) * 120 - 540), 0});
                go->AddComponent<plat::BoxCollider>();
                if (i % 4 == 3) {
                    auto* l = go->AddComponent<plat::UILabel>();
                    l->SetText("Lv." + std::to_string(i));
                    l->SetDepth(i);
                    l->SetAutoResizeBoxCollider(true);
                } else {
                    auto* s = go->AddComponent<plat::UISprite>();
                    // Even i takes one atlas and odd i the other, so atlases alternate as depth
                    // rises instead of forming one run per panel.
                    s->SetAtlas(i % 2 ? "common" : "icons");
                    s->SetSpriteName("img");
                    s->SetDepth(i);
                    s->SetDimensions(60, 60);
                    s->SetAutoResizeBoxCollider(true);
                    // Multiples of 20 are also multiples of 4, so they always land in this sprite
                    // branch. Five per panel (0, 20, 40, 60, 80) make the 100 changing widgets.
                    if (i % 20 == 0) {
                        go->AddComponent<Pulse>();
                        ++pulses;
                    }
                }
            }
        }
        for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60); // warm up: starts, layouts, capacities
    }
};

void BM_WidgetsFrame(benchmark::State& state) {
    Screen s;
    // Read after the screen is built and warmed up, so set-up allocations stay out of the
    // per-frame figure.
    const long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        s.rt.Frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = AllocationsPer(before, frames);
}
BENCHMARK(BM_WidgetsFrame)->Unit(benchmark::kMicrosecond);

void BM_WidgetsHitTest(benchmark::State& state) {
    Screen s;
    const long before = gAllocations.load();
    long n = 0;
    for (auto _ : state) {
        // 35, 60 equals the local position of w55 in each panel: 5 * 70 - 315 and 5 * 120 - 540.
        benchmark::DoNotOptimize(s.camera->HitTest({35, 60}));
        ++n;
    }
    state.counters["allocs_per_test"] = AllocationsPer(before, n);
}
BENCHMARK(BM_WidgetsHitTest)->Unit(benchmark::kMicrosecond);

void BM_WidgetsRenderQueues(benchmark::State& state) {
    Screen s;
    const long before = gAllocations.load();
    long n = 0;
    for (auto _ : state) {
        // No frame runs between passes, so the pulses stand still and only the numbering is timed.
        plat::UIPanel::NumberAll(s.rt);
        ++n;
    }
    state.counters["allocs_per_pass"] = AllocationsPer(before, n);
}
BENCHMARK(BM_WidgetsRenderQueues)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
