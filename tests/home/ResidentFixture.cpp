/*
 * Supplies the data behind the resident tests and the means to look at the result. The constructor
 * puts small hand-made tables and models in place, and the helpers append heroes, chats and cards
 * to them or lay the floor again. A test does this before it opens the house, then picks a cell
 * and reads its bubble; opening and reading both move the test's time on.
 */
#include "ResidentFixture.h"

#include <algorithm>

#include "hero/model/HeroModel.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanTalkPool.h"
#include "startup/config/StaticJiaYuanTalkSelfPool.h"
#include "support/HeroRecords.h"

// HouseFloor edits the map table in place, so unlike the talk and item tables, which are created
// here, that one has to exist already.
ResidentTest::ResidentTest() {
    DataPool& pool = *game().dataPool;
    // Models that are already there are kept.
    if (!pool.heroModel) pool.heroModel = MakeOwnedService<HeroModel>();
    if (!pool.packageModel) pool.packageModel = MakeOwnedService<PackageModel>();
    for (int t : {1, 2, 3}) testsupport::AddHeroRow(tables, t, "英雄" + std::to_string(t)).color = 6;
    tables.staticJiaYuanTalkPool = std::make_unique<StaticJiaYuanTalkPool>();
    tables.staticJiaYuanTalkSelfPool = std::make_unique<StaticJiaYuanTalkSelfPool>();
    HouseFloor();
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    tables.staticItemPool->datapool.emplace_back().recordId = JiaYuanHeroCell::kSpeedUpItem;
}

// The index has to match the one Resident puts in field "c": template 1 gives 11 in both.
void ResidentTest::OwnHero(int templateId, int level, int pinjie) {
    auto vo = std::make_shared<HeroVo>();
    vo->index = 10 + templateId;
    vo->templateId = templateId;
    vo->level = level;
    vo->pinjie = pinjie;
    game().dataPool->heroModel->cells.push_back(vo);
}

void ResidentTest::SelfTalk(int templateId, const std::string& lines) {
    StaticJiaYuanTalkSelfVo& r = tables.staticJiaYuanTalkSelfPool->datapool.emplace_back();
    r.heroid = templateId;
    r.talks = lines;
}

void ResidentTest::PairTalk(int id, int hero1, int hero2, const std::vector<std::string>& lines) {
    StaticJiaYuanTalkVo& r = tables.staticJiaYuanTalkPool->datapool.emplace_back();
    r.id = id;
    r.heroid1 = hero1;
    r.heroid2 = hero2;
    r.talks = lines;
}

// Each call adds an entry of its own; without a call the item has a row in the table but no card
// in the bag.
void ResidentTest::SpeedUpCards(int n) {
    auto vo = std::make_shared<PackageVo>();
    vo->recordId = JiaYuanHeroCell::kSpeedUpItem;
    vo->num = n;
    game().dataPool->packageModel->items.push_back(vo);
}

// Only rows of type 1 are replaced, so a later call overrides the constructor's floor and leaves
// other maps alone. With size 3 and {1, 0} blocked it writes nine rows: that tile gets state -1,
// the other eight 0.
void ResidentTest::HouseFloor(const std::vector<std::pair<int, int>>& blocked, int size) {
    auto& rows = tables.staticJiaYuanMapPool->datapool;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const StaticJiaYuanMapVo& r) { return r.type == 1; }), rows.end());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            StaticJiaYuanMapVo& t = rows.emplace_back();
            t.type = 1;
            t.x = x;
            t.y = y;
            t.state = std::find(blocked.begin(), blocked.end(), std::pair{x, y}) != blocked.end() ? -1 : 0;
        }
}

// Returns null when the panel could not be created. Otherwise the house is already more than three
// seconds old, which tests with timings must allow for.
JiaYuanHousePanel* ResidentTest::OpenHouse(int type) {
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanHousePanel);
    auto* p = go ? go->GetComponent<JiaYuanHousePanel>() : nullptr;
    if (p) p->Create(type);
    Frame();
    Frame();
    // The chat every redraw starts is over before the test taps.
    AdvanceTime(3);
    return p;
}

// Null for a missing house, an index past the end or an empty slot, and Bubble accepts that null.
JiaYuanHeroCell* ResidentTest::Cell(JiaYuanHousePanel* house, size_t i) {
    return house && i < house->heros.size() ? house->heros[i].Get() : nullptr;
}

// Moves time on by 0.25 s at each call, so a test that reads several bubbles must count that in.
// "<no cell>" keeps a missing cell apart from a closed bubble.
std::string ResidentTest::Bubble(const JiaYuanHeroCell* cell) {
    if (!cell) return "<no cell>";
    AdvanceTime(0.25);
    const plat::TweenScale* ts = cell->ts.Get();
    // The bubble opens and closes by scaling, so past half size counts as open; a closed one may
    // still hold its old text.
    const bool open = ts && ts->gameObject()->localScale().x > 0.5f;
    const plat::UILabel* l = cell->txtTalk.Get();
    return open && l ? l->text() : "";
}
