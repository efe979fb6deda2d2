// A hero push of 300 heroes, each wearing 8 pieces and holding 6 skills, routed through the
// player data with the hero screen open (parse, upsert, idle caches, line-up power, the bus event
// and the screen's redraw), compared with only parsing the same text; then 1,000 idle-hero
// queries after it. The route must stay within a small factor of the parse.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroPanel.h"
#include "platform/device/Folders.h"
#include "startup/BundleResManager.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"
#include "support/RegisterFeatures.h"

namespace {

// One World, built on first use, holds the player data, the static tables and the open hero panel,
// and all three benchmarks share it. Its constructor installs the global services, fills the
// tables, pushes the heroes and a line-up, and then opens the panel, in that order. HeroObject and
// PushText make the message text once, and the parse and push benchmarks both read that same
// string, so their times can be compared directly.
constexpr int kHeroes = 300;

nlohmann::json HeroObject(int index) {
    // Template ids cycle through 10001 to 10006, the six rows World puts in the hero table; index
    // 300 gets 10001.
    nlohmann::json h = {{"templateId", 10001 + index % 6}, {"index", index}, {"level", 50}, {"exp", 0}, {"nextExp", 100}};
    // These keys share one number per hero, such as 150 * 7 % 1000 = 50 for index 150.
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili",
                          "addtizi", "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing",
                          "cri", "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang",
                          "diankang", "guangkang", "ankang", "star", "pinjie", "jibanLevel", "shifalv", "savePageIndex",
                          "zhanli"})
        h[k] = index * 7 % 1000;
    // Hero 1 is the one World opens the panel on.
    h["isMainRole"] = index == 1;
    h["suo"] = index % 5 == 0;
    h["equips"] = nlohmann::json::array();
    // Since p stays below 10, index * 10 + p is unique across heroes: hero 12 wears 120 to 127.
    // The b values 30001 to 30008 all have a row in World's equipment table.
    for (int p = 0; p < 8; ++p)
        h["equips"].push_back({{"suo", false}, {"a", index * 10 + p}, {"b", 30001 + p}, {"c", 10}, {"d", 20}, {"e", 3},
                               {"f", 0}, {"g", 0}, {"h", 0}, {"atts", {{{"l", 6}, {"v", 120.5}}, {{"l", 35}, {"v", 40}}}}});
    h["skills"] = nlohmann::json::array();
    // Ids run from 1000 to 1005, so the nonzero ids in the two lists below name skills the hero
    // holds.
    for (int s = 0; s < 6; ++s) h["skills"].push_back({{"a", 1000 + s}, {"b", 3}, {"c", true}, {"d", s == 2}});
    h["zhuDongSkills"] = {1000, 1001, 0};
    h["beiDongSkills"] = {1002, 0};
    return h;
}

std::string PushText() {
    nlohmann::json heros = nlohmann::json::array();
    for (int i = 1; i <= kHeroes; ++i) heros.push_back(HeroObject(i));
    return nlohmann::json{{"pd", 1025}, {"rId", 110}, {"heros", heros}}.dump();
}

// The player data with the hero screen open on the main role, in a headless scene.
struct World : testsupport::TestGame {
    // Declared before the members that use it or run beside it, so it is destroyed after them; the
    // global services keep its address until the destructor clears them.
    plat::Folders folders{bench::ResFolder(), dataDir()};
    EventCenter events;
    TimeLine timeLine;
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    // Left empty until the constructor body has filled the static tables.
    std::unique_ptr<DataPool> pool;
    // Built once here, so making the text is never part of a timed loop.
    std::string text = PushText();

    World() {
        plat::Log::SetSink([](bool, std::string_view) {});
        localStorage::Install(&folders);
        BundleResManager::Init(&folders);
        // Component types are registered before the panel is created from its template further
        // down.
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RunFeatureRegistrations(testsupport::Join({ClientLayer::hero(), ClientLayer::battle()})); // the line-ups' reader
        testsupport::RegisterComponents(ClientLayer::hub()); // the resource strip the screen's template holds
        PanelLoader::SetCache(&cache);
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        for (int id = 10001; id <= 10006; ++id) {
            StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = id;
            row.icon = "hero_" + std::to_string(id);
            row.color = 5;
        }
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        for (int p = 0; p < 9; ++p) tables.staticEquipPool->datapool.emplace_back().id = 30001 + p;
        pool = std::make_unique<DataPool>();
        plat::GameObject* root = runtime().Create("UIRoot");
        auto* ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        pool->UpdateModels(text); // the heroes exist: later pushes update them in place
        // Sent after the heroes, so indexes 1, 2 and 3 already exist when the line-up names them.
        pool->UpdateModels(R"({"pd":1047,"buzhen":[1,2,3,0,0,0],"arys":[]})");
        if (plat::GameObject* go = ui->Create(PANEL_ID::HeroPanel))
            go->GetComponent<HeroPanel>()->Create(pool->heroModel->GetHero(1), 1, false, 0);
        Frame();
    }
    ~World() override {
        // The player data goes first, while the storage, resource and template services are still
        // installed. Those are then cleared before folders and cache, whose addresses they were
        // given, are destroyed.
        pool.reset();
        PanelLoader::SetCache(nullptr);
        localStorage::Install(nullptr);
        BundleResManager::Init(nullptr);
        plat::Log::SetSink(nullptr);
    }
};

// The static is built on the first call, which each benchmark makes before its loop, so setup is
// not timed. Changes made by one benchmark stay for the next.
World& TheWorld() {
    static World w;
    return w;
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = TheWorld().text;
    for (auto _ : state) {
        // The tree is also destroyed inside the loop, so freeing it counts towards the parse time.
        auto tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
}

void BM_HeroPush(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) w.pool->UpdateModels(w.text);
    // Repeated pushes carry the same 300 indexes, so a count above 300 would mean heroes were
    // added instead of updated.
    state.counters["heroes"] = double(w.pool->heroModel->cells.size());
}

void BM_IdleQueriesAfterPush(benchmark::State& state) {
    World& w = TheWorld();
    HeroModel& model = *w.pool->heroModel;
    for (auto _ : state) {
        size_t n = 0;
        // The second argument alternates, so each of its values gets 500 of the 1,000 calls.
        // World's own push supplies the heroes, so this also works when run alone.
        for (int i = 0; i < 1000; ++i) n += model.GetNoShangZhenHero(false, i % 2 == 0, -1).size();
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroPush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleQueriesAfterPush)->Unit(benchmark::kMillisecond);

CLIENT_BENCHMARK_MAIN()
