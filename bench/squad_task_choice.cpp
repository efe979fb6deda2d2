// The task hero choice's rebuild: 500 heroes over 1,000 hero rows, the candidates gathered
// (rarity, dispatched heroes, the main character) and ordered by their worth on the task, each
// row looked up once per rebuild; compared in the same run with sorting the same 500 worths
// computed beforehand.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"
#include "squad/task/ZuDuiTaskState.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "support/HeroRecords.h"

#include "PanelScene.h"
#include "RankBoard.h"
#include "core/FeatureRegistry.h"
#include "squad/SquadFeature.h"

namespace {
constexpr int kHeroes = 500;
constexpr int kRows = 1000;
// Since 37 shares no factor with 1000, indexes 1 to 500 land on 500 different rows, scattered over
// the table: 1 gives 10038, 2 gives 10075, 28 gives 10037. The result stays within 10001 to 11000,
// the ids filled in below, so each hero has a row.
int Template(int index) { return 10001 + (index * 37) % kRows; }
} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    PanelScene scene([] { RunFeatureRegistrations({{"squad", &RegisterSquadFeature}}); });
    scene.tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    for (int i = 0; i < kRows; ++i) {
        StaticHeroVo& row = scene.tables.staticHeroPool->datapool.emplace_back();
        row.templeteId = 10001 + i;
        // Color cycles through 1 to 6 and type through 0 to 3, so a quarter of the rows have type
        // 0, which is not in the types list used for the worths.
        row.color = 1 + i % 6;
        row.type = i % 4;
    }
    scene.tables.staticZuDuiTaskPool = std::make_unique<StaticZuDuiTaskPool>();
    // The reference is used until the end of main, so a row added to this pool later could leave
    // it dangling if the storage moves.
    StaticZuDuiTaskVo& task = scene.tables.staticZuDuiTaskPool->datapool.emplace_back();
    task.id = 1, task.damage = 101, task.sDamage = 10, task.ssDamage = 20, task.sssDamage = 40, task.typeDamage = 5;
    scene.pool->Init();
    std::vector<nlohmann::json> heroes;
    for (int i = 1; i <= kHeroes; ++i) heroes.push_back(testsupport::HeroRecord(i, Template(i), nlohmann::json::object()));
    if (!scene.pool->heroModel) scene.pool->heroModel = MakeOwnedService<HeroModel>();
    scene.pool->heroModel->UpdateHero(testsupport::HeroesMessage(heroes, 0));
    scene.pool->UpdateModels(R"({"pd":1067,"a":[{"a":1,"b":0,"c":[1,2,3],"d":[0,0,0],"e":[],"f":false},
        {"a":2,"b":0,"c":[1],"d":[4,5,6],"e":[],"f":false}],"b":[],"c":5,"d":100,"e":[],"f":[],"g":0,"h":0})");
    // The count matches only if all 500 records were kept as separate cells, which is why hero ids
    // run from 1 without repeats.
    if (!scene.pool->heroModel || scene.pool->heroModel->cells.size() != size_t(kHeroes) || !scene.pool->zuDuiModel) {
        std::fprintf(stderr, "squad_task_choice: the heroes or the tasks did not arrive\n");
        return 1;
    }
    const std::vector<int32_t> types = {1, 2, 3};
    // Worths are computed once, outside the timing, so the baseline measures sorting alone.
    std::vector<int32_t> worths;
    const ZuDuiTaskState::HeroRows index = ZuDuiTaskState::IndexHeroRows();
    for (const auto& h : ZuDuiTaskState::Candidates(index))
        worths.push_back(ZuDuiTaskInfoPanel::HeroValue(&task, types, index.at(h->templateId)));
    constexpr int kPerRound = 20, kRounds = 15;
    size_t listed = 0;
    const auto [keys, rebuild] = MedianRounds(
        kRounds,
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                // Sorting a fresh copy keeps the input unsorted for each pass; the copy's cost
                // counts towards the baseline.
                std::vector<int32_t> w = worths;
                std::sort(w.begin(), w.end(), std::greater<>());
                listed = w.size();
            }
        },
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                // The row index is built anew inside the timed loop, so its cost is part of each
                // rebuild, along with gathering and sorting.
                const ZuDuiTaskState::HeroRows rows = ZuDuiTaskState::IndexHeroRows();
                std::vector<std::shared_ptr<HeroVo>> all = ZuDuiTaskState::Candidates(rows);
                ZuDuiTaskInfoPanel::SortCandidates(all, &task, types, rows);
                listed = all.size();
            }
        });
    // Each time covers a round of 20 passes, hence the division: 0.002 s a round prints as 100 us.
    std::printf("sort of precomputed worths: %8.1f us\n", keys / kPerRound * 1e6);
    std::printf("candidate rebuild:          %8.1f us (%zu candidates of %d heroes)\n", rebuild / kPerRound * 1e6, listed, kHeroes);
    std::printf("ratio %.2fx (median of %d rounds of %d)\n", rebuild / keys, kRounds, kPerRound);
    // The exit code also depends on the last recorded list size matching the number of worths
    // computed before timing.
    return listed == worths.size() ? 0 : 1;
}
