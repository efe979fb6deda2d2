// A frame of 10,000 live objects, each with one per-frame component, and 1,000 tasks waiting on
// game time. Reports time per frame and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "BenchMain.h"

namespace {

class Spinner : public plat::Component {
public:
    PLAT_COMPONENT(Spinner)
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

class Waiter : public plat::Component {
public:
    PLAT_COMPONENT(Waiter)
    plat::Task Run() {
        for (;;) co_await plat::WaitSeconds(1e9);
    }
};

void BM_RuntimeFrame(benchmark::State& state) {
    plat::Runtime rt;
    for (int i = 0; i < 10000; ++i) rt.Create("obj")->AddComponent<Spinner>();
    plat::GameObject* holder = rt.Create("tasks");
    for (int i = 0; i < 1000; ++i) {
        auto* w = holder->AddComponent<Waiter>();
        w->StartTask(w->Run());
    }
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60); // warm up: start steps, list capacity
    const long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        rt.Frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = AllocationsPer(before, frames);
    state.counters["pending_tasks"] = double(rt.PendingTaskCount());
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
