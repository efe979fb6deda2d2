// The red-dot hub on a large account: 500 heroes (8 worn pieces and 6 skills each), a six-place
// line-up and a 500-piece bag. The hero message's handler, the assist handler and the full
// recomputation, against one plain pass that reads every hero once. The hero handler should
// stay within about 20 plain passes: it examines the line-up and the idle list, not every hero
// for every dot.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hub/HubReads.h"
#include "hub/bag/PackageModel.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/text/EquipVo.h"
#include "BenchMain.h"

namespace {

constexpr int kHeroes = 500;

// Stands in for the real line-ups with one fixed row: heroes 1 to 6 at zero-based places 0 to 5.
// The kind argument is ignored, so each kind of line-up looks the same.
class SixPlaces : public HeroLineUps {
public:
    std::vector<int32_t> places{1, 2, 3, 4, 5, 6};
    int GetHeroPos(int32_t heroIndex, int) const override {
        // Hero 3 sits at index 2 and gets 2; hero 7 is not in the row, so the loop runs out and
        // the answer is -1.
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] == heroIndex) return int(i);
        return -1;
    }
    std::vector<int32_t> GetZhenRong(int) const override { return places; }
    std::vector<int32_t> GetIndexZhenRong(int) const override { return places; }
    std::vector<int32_t> GetZhuXianHeros() const override { return places; }
    int nowFuBenIndex() const override { return 0; }
};

// The account under test, built once and shared by the benchmarks. The handlers take no world
// argument, so what matters is the global state this constructor leaves behind: the HubReads
// singleton and HeroLineUps::current.
struct World {
    EventCenter events;
    // The reader answers nothing for each file name, so the rows come from the loops below and not
    // from shipped tables.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
    HubReads& hub = HubReads::Get();
    SixPlaces lineUps;

    World() {
        // A sink that drops its text keeps log output out of the measured times.
        plat::Log::SetSink([](bool, std::string_view) {});
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        tables.staticEquipStrengPool = std::make_unique<StaticEquipStrengPool>();
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticSkillCostPool = std::make_unique<StaticSkillCostPool>();
        for (int id = 10001; id <= 10020; ++id) {
            StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
            row.templeteId = id;
            // Five of the twenty templates (10004, 10008 up to 10020) get colour 6, the rest 5.
            row.color = id % 4 == 0 ? 6 : 5; // the high ones have assist slots
        }
        for (int p = 1; p <= 9; ++p) {
            StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
            row.id = 30000 + p;
            row.wareType = p;
            // Types 7 and 9 share place 7; the other types have a place of their own.
            row.warePos = p == 9 ? 7 : p;
        }
        for (int l = 1; l <= 200; ++l) {
            StaticStrengPriceVo& row = tables.staticEquipStrengPool->datapool.emplace_back();
            row.level = l;
            // The role holds 10 gold, far below this price, so no level from 1 to 200 can be paid
            // for.
            row.needGold = 1'000'000'000;
        }
        pool.heroModel = MakeOwnedService<HeroModel>();
        pool.equipModel = MakeOwnedService<EquipModel>();
        pool.packageModel = MakeOwnedService<PackageModel>();
        pool.roleVo.level = 100;
        pool.roleVo.gold = 10;
        for (int i = 1; i <= kHeroes; ++i) {
            auto h = std::make_shared<HeroVo>();
            h->index = i;
            // Spreads the heroes evenly, 25 to a template, and stays inside the ids 10001 to 10020
            // that have rows: hero 19 gets 10020 and hero 20 wraps to 10001.
            h->templateId = 10001 + i % 20;
            h->isMainRole = i == 1;
            h->star = 1 + i % 6;
            h->level = 50;
            for (int p = 1; p <= 8; ++p) {
                auto e = std::make_shared<EquipVo>();
                // Piece indexes must be unique across the account. With p at most 8, i * 10 + p
                // cannot collide between heroes, and the highest, 5008 for hero 500, stays below
                // the bag's first index, 100000.
                e->index = i * 10 + p;
                e->equipTemlateId = 30000 + p;
                e->strengLevel = 5;
                h->equips.push_back(e);
            }
            for (int s = 0; s < 6; ++s) {
                auto k = std::make_shared<SkillVo>();
                k->skillId = 1000 + s;
                k->open = true;
                h->skills.push_back(k);
            }
            pool.heroModel->cells.push_back(h);
        }
        for (int i = 0; i < 500; ++i) {
            auto e = std::make_shared<EquipVo>();
            e->index = 100000 + i;
            // Cycles through all nine piece types, including 30009, which no hero wears.
            e->equipTemlateId = 30001 + i % 9;
            pool.equipModel->items.push_back(e);
        }
        // The member is a reference to the singleton, so this assignment resets the shared object
        // in place. It has to come before the fields below are filled, or it would wipe them.
        hub = HubReads();
        hub.guajiLevel = 1200;
        hub.zhuanshen = 3;
        // Keeps a bare pointer to a member, which stays valid because the only World is a
        // function-local static that is never moved.
        HeroLineUps::current = &lineUps;
        HubReads::Get().zhuzhan = std::make_shared<HubReads::ZhuZhan>();
        HubReads::Get().jueXing = std::make_shared<HubReads::Progress>();
        for (int id = 10001; id <= 10020; ++id) HubReads::Get().jueXing->heros.push_back(id); // all awakened
        // Every assist slot filled and the next one locked behind a running task, so the walk
        // compares each placed hero with every candidate.
        HubReads::Get().zhuzhan->id = 99;
        // One record per hero template. The same heroes 2 to 5 fill the four slots of each, and
        // they also stand in the line-up.
        for (int id = 10001; id <= 10020; ++id) {
            HubReads::ZhuZhanVo vo;
            vo.heroTemplateId = id;
            vo.taskProgress = 3;
            vo.posHeroIndexs = {2, 3, 4, 5};
            HubReads::Get().zhuzhan->cells.push_back(vo);
        }
    }
};

// Builds the world on the first call. Each benchmark calls it ahead of its timed loop, so the
// set-up cost is never measured.
World& TheWorld() {
    static World w;
    return w;
}

void BM_PlainPassOverHeroes(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        int64_t sum = 0;
        // The unit the other timings are judged by: one visit to each hero, touching its record
        // and its list of pieces but not the pieces themselves.
        for (const auto& h : w.pool.heroModel->cells) sum += h->star + h->level + int64_t(h->equips.size());
        benchmark::DoNotOptimize(sum);
    }
}

void BM_OnRoleHeroInfo(benchmark::State& state) {
    World& w = TheWorld();
    const std::any none;
    for (auto _ : state) {
        // Raised inside the loop so that each pass starts from the same state, whatever the
        // previous pass did to the flag.
        w.pool.heroModel->updateNoShangZhen = true; // as after a hero message
        RedPointManager::Instance()->OnRoleHeroInfo(none);
    }
}

void BM_OnZhuZhan(benchmark::State& state) {
    // Called only for its side effect: the handler reads global state, which must exist before the
    // first pass.
    TheWorld();
    const std::any none;
    for (auto _ : state) RedPointManager::Instance()->OnZhuZhan(none);
}

void BM_Start(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        // Same reset as in BM_OnRoleHeroInfo, so the full recomputation also starts with the flag
        // raised.
        w.pool.heroModel->updateNoShangZhen = true;
        RedPointManager::Instance()->Start();
    }
}

} // namespace

// By default the benchmarks run in the order registered here and share one World, so a change that
// one of them makes to it is seen by those after it.
BENCHMARK(BM_PlainPassOverHeroes);
BENCHMARK(BM_OnRoleHeroInfo);
BENCHMARK(BM_OnZhuZhan);
BENCHMARK(BM_Start);
CLIENT_BENCHMARK_MAIN()
