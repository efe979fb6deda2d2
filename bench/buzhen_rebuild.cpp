// The line-up editor's rebuild on a hero push: 500 heroes over 1,000 hero rows, the list sorted
// with its lookups (hero rows, awakened set) indexed once, then the six slots drawn; compared
// with sorting the same 500 records by the same key tuple with no lookups at all.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "hero/HeroFeature.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/TestGame.h"
#include "BenchMain.h"

namespace {

constexpr int kHeroes = 500;
constexpr int kRows = 1000;

// Since 37 shares no factor with 1000, the 500 indexes give 500 different templates, all inside
// the table's 10001 to 11000. Index 1 gets 10038, and index 28 wraps to 10037 (1036 % 1000 = 36).
nlohmann::json HeroObject(int index) {
    nlohmann::json h = {{"templateId", 10001 + (index * 37) % kRows}, {"index", index}, {"level", 1 + index % 90},
                        {"exp", 0}, {"nextExp", 100}};
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili",
                          "addtizi", "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing",
                          "cri", "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang",
                          "diankang", "guangkang", "ankang", "jibanLevel", "shifalv", "savePageIndex", "zhanli"})
        h[k] = 10;
    h["star"] = index % 7;
    h["pinjie"] = index % 5;
    h["isMainRole"] = index == 1;
    h["suo"] = false;
    h["equips"] = h["skills"] = h["zhuDongSkills"] = h["beiDongSkills"] = nlohmann::json::array();
    return h;
}

// Holds everything the editor needs, with the tables filled by hand. Several things set here are
// static (log sink, localStorage, hooks, the panel's two indexes), so two Worlds at once would
// overwrite each other's.
struct World : testsupport::TestGame {
    plat::Folders folders{bench::ResFolder(), dataDir()};
    EventCenter events;
    TimeLine timeLine;
    // The reader finds no file for any name, so the only rows are those the constructor adds.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    std::unique_ptr<DataPool> pool;
    BuZhenPanel* panel = nullptr;

    World() {
        plat::Log::SetSink([](bool, std::string_view) {});
        localStorage::Install(&folders);
        RunFeatureRegistrations({{"hero", &RegisterHeroFeature}, {"battle", &RegisterBattleFeature}});
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        for (int i = 0; i < kRows; ++i) {
            StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = 10001 + i;
            row.color = 1 + i % 6;
            row.zhongzu = i % 5;
        }
        pool = std::make_unique<DataPool>();
        nlohmann::json heros = nlohmann::json::array();
        for (int i = 1; i <= kHeroes; ++i) heros.push_back(HeroObject(i));
        // The heroes go in before the line-up message, whose 1, 2 and 3 match indexes of heroes
        // just sent. Both pass through UpdateModels as text, like server messages.
        pool->UpdateModels(nlohmann::json{{"pd", 1025}, {"rId", 0}, {"heros", heros}}.dump());
        pool->UpdateModels(R"({"pd":1047,"buzhen":[1,2,3,0,0,0],"arys":[]})");
        // Fifty ids in steps of three: 10001, 10004 and so on up to 10148. The hook is static, so
        // the destructor puts an empty set of hooks back.
        BuZhenPanelHooks::hooks.awakened = [] {
            std::vector<int32_t> ids;
            for (int i = 0; i < 50; ++i) ids.push_back(10001 + i * 3);
            return ids;
        };
        panel = runtime().Create("BuZhenPanel")->AddComponent<BuZhenPanel>();
        BuZhenPanel::buzhenSysId = 0;
        BuZhenPanel::buzhenIndex = 0;
    }
    // The pool is released first among the services, while localStorage is still installed and the
    // event centre and tables are still alive.
    ~World() override {
        BuZhenPanelHooks::hooks = {};
        pool.reset();
        localStorage::Install(nullptr);
        plat::Log::SetSink(nullptr);
    }
};

// The library may call a benchmark function several times while it settles on an iteration count.
// The static keeps one World for all those calls, built on first use and outside the timed loop.
World& TheWorld() {
    static World w;
    return w;
}

void BM_EditorRebuild(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        // Set again on every pass, so each UpdateHero starts from the same flag even if the pass
        // before cleared it.
        w.pool->heroModel->updateNoShangZhen = true;
        w.panel->UpdateHero();
        w.panel->UpdateUpHero();
        benchmark::DoNotOptimize(w.panel->rows.size());
    }
    state.counters["rows"] = double(w.panel->rows.size());
}

void BM_SortKeysOnly(benchmark::State& state) {
    using Key = std::tuple<bool, int, bool, int, int, int, int>;
    // Ascending order with negated numbers puts higher values first, and false sorts ahead of
    // true. For i = 1 the template is 10038, its offset is 37, and the key is (false, -2, true,
    // -1, -1, -2, -10038).
    std::vector<Key> base;
    for (int i = 1; i <= kHeroes; ++i) {
        const int tpl = 10001 + (i * 37) % kRows;
        base.emplace_back(false, -(1 + (tpl - 10001) % 6), (tpl - 10001) % 3 != 0, -(i % 5), -(i % 7), -(1 + i % 90), -tpl);
    }
    for (auto _ : state) {
        // Sorting works in place, so each pass needs a fresh unsorted copy; without it, later
        // passes would time already sorted input. The copy is part of the measured time.
        std::vector<Key> keys = base;
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

} // namespace

BENCHMARK(BM_EditorRebuild);
BENCHMARK(BM_SortKeysOnly);
CLIENT_BENCHMARK_MAIN()
