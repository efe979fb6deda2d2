// The bag with 2000 entries and 1000 pieces: one pd 1003 of 50 deltas plus the redraw of the
// visible grid, beside the same deltas applied to a plain map of entries (the floor for the
// model's list walk), and a filter change on the equipment tab. The rows built stay bounded by
// the window whatever the bag holds.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unordered_map>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/OwnedService.h"
#include "equip/model/EquipModel.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackagePanel.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "startup/config/StaticDataPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "platform/device/Folders.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "BagScene.h"
#include "BenchMain.h"

namespace {

constexpr int kEntries = kBagEntries;
constexpr int kDeltas = 50;

// Alternating amounts on 50 spread-out entries, so each message changes what it names and the
// bag keeps its size.
nlohmann::json Deltas(int round) {
    nlohmann::json list = nlohmann::json::array();
    for (int k = 0; k < kDeltas; ++k) {
        const int index = 1 + (k * 37 + round) % kEntries;
        list.push_back({{"a", index}, {"b", 20001 + index % 30}, {"c", 1 + (round + k) % 9}});
    }
    return {{"pd", 1003}, {"a", list}};
}

void BM_BagDeltasAndVisibleGridRedraw(benchmark::State& state) {
    BagScene scene;
    if (!scene.panel) {
        state.SkipWithError("the bag panel did not open");
        return;
    }
    scene.panel->itemScroller->MoveToOffset({0, -1300}); // scrolled down: the redraw keeps it
    int round = 0;
    for (auto _ : state) {
        scene.pool->packageModel->Update(Deltas(round++));
        scene.panel->UpdatePackage({});
    }
    state.counters["rows_built"] = double(scene.panel->itemScroller->bars.size());
    state.counters["grid_rows"] = double(scene.panel->itemScroller->datas.size());
}
BENCHMARK(BM_BagDeltasAndVisibleGridRedraw)->Unit(benchmark::kMicrosecond);

// The model's part alone, and the same deltas on a plain map: the list walk against a hash.
void BM_BagDeltasModelOnly(benchmark::State& state) {
    BagScene scene;
    int round = 0;
    for (auto _ : state) scene.pool->packageModel->Update(Deltas(round++));
}
BENCHMARK(BM_BagDeltasModelOnly)->Unit(benchmark::kMicrosecond);

void BM_PlainMapDeltas(benchmark::State& state) {
    struct Entry {
        int32_t recordId, num;
    };
    std::unordered_map<int32_t, Entry> bag;
    for (int i = 1; i <= kEntries; ++i) bag[i] = {20001 + i % 30, 1 + i % 5};
    int round = 0;
    for (auto _ : state) {
        const nlohmann::json msg = Deltas(round++);
        for (const nlohmann::json& e : msg["a"]) {
            if (!e.is_object()) continue;
            const auto a = e.find("a"), b = e.find("b"), c = e.find("c");
            if (a == e.end() || b == e.end() || c == e.end() || !a->is_number_integer() || !b->is_number_integer() ||
                !c->is_number_integer())
                continue;
            const int32_t index = a->get<int32_t>(), num = c->get<int32_t>();
            if (num <= 0) bag.erase(index);
            else bag[index] = {b->get<int32_t>(), num};
        }
        benchmark::DoNotOptimize(bag.size());
    }
}
BENCHMARK(BM_PlainMapDeltas)->Unit(benchmark::kMicrosecond);

void BM_EquipmentFilterChange(benchmark::State& state) {
    BagScene scene;
    if (!scene.panel) {
        state.SkipWithError("the bag panel did not open");
        return;
    }
    scene.panel->radioChangeHandler0(PackagePanel::kTabEquip);
    bool all = false;
    for (auto _ : state) {
        scene.panel->radioChangeHandler1(all ? PackagePanel::P_ALL : PackagePanel::P_EQUIP_JIEZHI);
        all = !all;
    }
    state.counters["rows_built"] = double(scene.panel->myScroller->bars.size());
}
BENCHMARK(BM_EquipmentFilterChange)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
