/*
 * Sets up the run stage for the mini-game tests and gives them ways to drive and inspect it. The
 * constructor fills the run's tables from comma-separated text, opens the stage through the
 * mini-game's entry and keeps the live panel in `run`, which nearly all the other methods go
 * through. Touches are passed to the panel's own handlers and Tick moves the game clock. Two
 * static hooks on the panel append to `results` and `tips`, so a test reads from those what would
 * have been shown.
 */
#include "RunFixture.h"

#include "minigame/FeiJiEntry.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiEnemy.h"
#include "minigame/run/FeiJiItem.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/FeiJiSceneItem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticFeiJiEnemyPool.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/StaticFeiJiItemSetPool.h"
#include "startup/config/TableCells.h"

namespace {
// Replaces the whole pool, so rows from an earlier call do not stay and a pointer kept into the
// old pool dangles.
template <class Pool>
void Rows(std::unique_ptr<Pool>& pool, const std::vector<std::string>& lines) {
    pool = std::make_unique<Pool>();
    for (const std::string& line : lines) {
        std::vector<std::string_view> cells;
        size_t from = 0;
        // The loop ends only after pushing the text behind the last comma, so empty fields keep
        // their columns: "0,100000,,,FALSE" gives five cells, two of them empty.
        for (size_t at = line.find(','); ; at = line.find(',', from)) {
            cells.push_back(std::string_view(line).substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        // The cells are views into `line`, so the row has to be built from them while the caller's
        // list still exists.
        pool->datapool.emplace_back(TableCells(cells));
    }
}
} // namespace

RunTest::RunTest() {
    plat::Random::Shared().Seed(7);
    Levels({"0,100000,,,FALSE"});
    Rows(tables.staticFeiJiGameLevelScenePool, {"0,100000,,,FALSE"});
    Rows(tables.staticFeiJiEnemyPool, {"7,石,1000,300,shi,1,50,anim_yunshi,5,FALSE", "3,云,0,0,yun,0.5,0,,0,FALSE",
                                       "200,山,0,0,sceneItem_shan,1,0,,0,FALSE"});
    Rows(tables.staticFeiJiItemPool, {"1,金币,1,10,0,0,item_gold,1,40,0", "2,燃料,2,30,0,0,item_fuel,1,60,0",
                                      "3,加速,3,300,3,50,item_boost,1,80,2", "4,阵型,4,1,0,0,item_set,1,0,0",
                                      "5,磁铁,5,5,1200,0,item_magnet,1,0,0", "6,变金,6,1,1000,0,item_bomb,1,0,0"});
    Rows(tables.staticFeiJiItemSetPool, {"1,1|0|0#1|100|0#1|200|40"});
    Rows(tables.staticFeiJiBoxPool, {"1000,5,2,x,3,1,a", "3000,10,4,x,6,2,b"});
    StubPanel(1922);
    StubPanel(1924);
    StubPanel(1925);
    // The distance is cut to a whole number: 1234.9 with 2 cans and 1 boost is kept as "1234|2|1".
    FeiJiBattlePanel::createResult = [this](plat::GameObject*, float distance, int cans, int boosts) {
        results.push_back(std::to_string(int(distance)) + "|" + std::to_string(cans) + "|" + std::to_string(boosts));
    };
    FeiJiBattlePanel::createDistanceTip = [this](plat::GameObject*, int endDis) { tips.push_back(endDis); };
    FeiJiEntry::Open();
    Tick(2);
    run = FeiJiBattlePanel::instance;
    // With no panel, each logged error becomes a test failure, so the output shows why the stage
    // did not open.
    if (!run) for (const std::string& e : log.Errors()) ADD_FAILURE() << e;
}

// The hooks are static and capture `this`; left set, they would let a later panel call into a
// destroyed fixture.
RunTest::~RunTest() {
    FeiJiBattlePanel::createResult = nullptr;
    FeiJiBattlePanel::createDistanceTip = nullptr;
}

void RunTest::Levels(const std::vector<std::string>& rows) { Rows(tables.staticFeiJiGameLevelPool, rows); }

void RunTest::Tick(int frames) {
    for (int i = 0; i < frames; ++i) Step(kStep);
}

void RunTest::TouchDown(float x) {
    runtime().input().PointerMove({x, 640});
    run->OnTouchBegin();
}

void RunTest::TouchUp() { run->OnTouchEnd(true); }

// Gives up after 100 steps (2 s of game time), so a rocket that stays down cannot hang the test.
// The touch is still held on return.
void RunTest::FlyOff() {
    TouchDown();
    for (int i = 0; i < 100 && !run->ifFly; ++i) Tick();
}

float RunTest::RocketY() const { return rocketOf().gameObject()->localPosition().y; }

FeiJiRocket& RunTest::rocketOf() const { return *run->rocket.Get(); }

// An empty reference or a role of another kind gives a null cast and is skipped.
template <class T>
std::vector<T*> RunTest::Live() const {
    std::vector<T*> out;
    for (const auto& ref : run->roles)
        if (auto* t = dynamic_cast<T*>(ref.Get())) out.push_back(t);
    return out;
}
// The template's body is in this file alone, so a kind used by a test needs its instantiation here
// to link.
template std::vector<FeiJiEnemy*> RunTest::Live<FeiJiEnemy>() const;
template std::vector<FeiJiItem*> RunTest::Live<FeiJiItem>() const;
template std::vector<FeiJiSceneItem*> RunTest::Live<FeiJiSceneItem>() const;

// Zero stands for no pool, a path the pool does not know, or an empty list.
int RunTest::Parked(const std::string& path) const {
    if (!ActivePool::instance) return 0;
    auto it = ActivePool::instance->dicArray.find(path);
    return it == ActivePool::instance->dicArray.end() ? 0 : int(it->second->goList.size());
}
