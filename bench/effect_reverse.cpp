// Frame time of 20 effects of 3 particle systems each, played backwards from 2 s by
// EffectPlayReserve (every system simulated afresh each frame), against the same effects played
// forward. Reports time per frame and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "ui/widgets/EffectPlayReserve.h"
#include "BenchMain.h"

namespace {

void MakeEffects(plat::Runtime& rt, bool reverse) {
    for (int e = 0; e < 20; ++e) {
        plat::GameObject* root = rt.Create("Eft");
        root->SetActive(false);
        plat::GameObject* node = root;
        for (int s = 0; s < 3; ++s) {
            auto* ps = node->AddComponent<plat::ParticleSystem>();
            ps->emissionRate = 30;
            ps->startLifetime = 1.5f;
            node = rt.Create("Sub", node);
        }
        if (reverse) root->AddComponent<EffectPlayReserve>()->startTime = 2;
        root->SetActive(true);
    }
}

void Run(benchmark::State& state, bool reverse) {
    plat::Runtime rt;
    MakeEffects(rt, reverse);
    for (int i = 0; i < 30; ++i) rt.Frame(1.0 / 60); // warm up: list capacities
    const long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        rt.Frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = AllocationsPer(before, frames);
}

void BM_EffectsForward(benchmark::State& state) { Run(state, false); }
void BM_EffectsReverse(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_EffectsForward)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectsReverse)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
