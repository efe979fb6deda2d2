/*
 * Tests the run hub's line-up editor and the way from it into a battle. Taps and drops arrive as
 * events from EventCenter and edit the slot map in uiData, which the hub draws from; a new state
 * message overwrites edits not yet sent. Pressing start with six heroes placed sends the line-up
 * in 314 and opens the versus screen, and the closing of that screen sends 315. The battle record
 * then comes through the pool's list, from which the hub takes the one of its own battle type.
 */
#include "BattlefieldFixture.h"

#include "battle/record/BattleModel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangBuZhenHeroCell.h"

namespace {

using json = nlohmann::json;
using Hub = ZhanChangBattlePanel;
constexpr const char* kHub = "UIRoot/Center/ZhanChangBattlePanel/";
const json kSix = {10001, 10002, 10003, 10004, 10005, 10006};

// Builds bare records with an id and the awakened flag, the two fields that decide the order in
// Rows besides the saved line-up.
std::vector<std::shared_ptr<ZhanChangHeroVo>> Records(std::vector<std::pair<int, bool>> ids) {
    std::vector<std::shared_ptr<ZhanChangHeroVo>> out;
    for (auto [id, awake] : ids) {
        auto h = std::make_shared<ZhanChangHeroVo>();
        h->templateId = id;
        h->juexing = awake;
        out.push_back(h);
    }
    return out;
}

class LineUpTest : public BattlefieldTest {
protected:
    // Keys given by the caller overwrite the defaults of state 99 and seven heroes; an empty
    // argument leaves them as they are. The state is received before the hub opens, so the hub
    // starts from the line-up in h.
    Hub* OpenHub(const json& keys) {
        json k = {{"e", 99}, {"heros", Heros(7, 1)}};
        for (const auto& [key, v] : keys.items()) k[key] = v;
        Receive(Run(k));
        return Open<Hub>(PANEL_ID::ZhanChangBattlePanel);
    }
    // Returns the live map by reference: what a test writes here is what the hub draws at its next
    // update.
    std::map<int, std::shared_ptr<ZhanChangHeroVo>>& slots() { return game().dataPool->uiData->zhanChangBuZhenData; }
    // operator[] adds a null entry for a missing slot, so an empty slot and an absent one both
    // read as 0.
    int SlotId(int i) { return slots()[i] ? slots()[i]->templateId : 0; }
    ZhanChangBuZhenHeroCell* ListCell(int row, int cell) {
        return Find<ZhanChangBuZhenHeroCell>(std::string(kHub) + "groupBuZhen/groupScroll/scrollView/Anchor/" + std::to_string(row) +
                                             ": ZhanChangBuZhenHeroBar/cell" + std::to_string(cell));
    }
};

TEST_F(LineUpTest, ListRowsAndOrder) {
    // There are six heroes to a row and at least three rows: 7 would fit in two but gives 3, 18
    // fills three exactly, 19 needs a fourth and 25 a fifth.
    for (auto [n, rows] : std::vector<std::pair<int, size_t>>{{7, 3}, {18, 3}, {19, 4}, {25, 5}}) {
        std::vector<std::pair<int, bool>> ids;
        for (int i = 0; i < n; ++i) ids.push_back({10001 + i, false});
        EXPECT_EQ(Hub::Rows(Records(ids), {}).size(), rows) << n;
    }
    // Saved line-up first, then awakened, then by id.
    const auto rows = Hub::Rows(Records({{30, false}, {12, false}, {40, true}, {50, false}}), {50});
    std::vector<int> order;
    for (const auto& h : rows[0])
        if (h) order.push_back(h->templateId);
    EXPECT_EQ(order, (std::vector<int>{50, 40, 12, 30}));
    // A short row is padded with nulls, which is why the loop above tests each entry before
    // reading it.
    EXPECT_EQ(rows[0][4], nullptr);
}

TEST_F(LineUpTest, TapsPickPlaceAndEmptySlots) {
    Hub* hub = OpenHub({{"h", {10001, 10002, 0, 0, 0, 0}}});
    ASSERT_TRUE(hub);
    EXPECT_EQ(SlotId(0), 10001);
    // A tap on a slot with no pick empties it.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenClick, plat::ObjRef(hub->buzhenCells[1]->gameObject()));
    EXPECT_EQ(SlotId(1), 0);
    // A placed hero cannot be picked again.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, slots()[0]);
    EXPECT_EQ(LastTip(), "该伙伴已上阵");
    EXPECT_EQ(hub->nowHeroVo, nullptr);
    // A pick, then a tap on a filled slot replaces its hero.
    auto third = field().GetHeroShared(10003);
    // The list hides while a pick waits for its slot and returns once the hero is placed. The pick
    // is cleared at the same time; left set, it would make the next tap place the hero again
    // instead of emptying a slot.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, third);
    EXPECT_EQ(hub->nowHeroVo, third);
    EXPECT_FALSE(Active(std::string(kHub) + "groupBuZhen/groupScroll"));
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenClick, plat::ObjRef(hub->buzhenCells[0]->gameObject()));
    EXPECT_EQ(SlotId(0), 10003);
    EXPECT_EQ(hub->nowHeroVo, nullptr);
    EXPECT_TRUE(Active(std::string(kHub) + "groupBuZhen/groupScroll"));
}

TEST_F(LineUpTest, DropsExchangeWithTheNearestSlotOnly) {
    Hub* hub = OpenHub({{"h", {10001, 10002, 0, 0, 0, 0}}});
    ASSERT_TRUE(hub);
    // The handler judges a drop by where the cell's object stands when BuZhenMove is raised, so
    // the object is moved first and put back afterwards. Otherwise the next drop would start from
    // a displaced layout.
    auto drop = [&](int from, plat::Vec3 at) {
        plat::GameObject* go = hub->buzhenCells[size_t(from)]->gameObject();
        const plat::Vec3 rest = go->localPosition();
        go->SetLocalPosition(at);
        EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenMove, plat::ObjRef(go));
        go->SetLocalPosition(rest);
    };
    const plat::Vec3 p1 = hub->buzhenCells[1]->gameObject()->localPosition();
    const plat::Vec3 p4 = hub->buzhenCells[4]->gameObject()->localPosition();
    drop(1, {p4.x + 10, p4.y, 0}); // onto empty slot 4
    EXPECT_EQ(SlotId(1), 0);
    EXPECT_EQ(SlotId(4), 10002);
    // After the drop before, slot 0 has 10001 and slot 4 has 10002, so the two change places. A
    // point 20 units off the slot is still near enough to count.
    drop(0, {p4.x, p4.y - 20, 0}); // onto slot 4: a swap
    EXPECT_EQ(SlotId(0), 10002);
    EXPECT_EQ(SlotId(4), 10001);
    drop(0, {p1.x, p1.y + 300, 0}); // far from every slot
    EXPECT_EQ(SlotId(0), 10002);
}

TEST_F(LineUpTest, ARedrawRemakesOnlyTheFiguresOfChangedSlots) {
    Hub* hub = OpenHub({{"h", kSix}});
    ASSERT_TRUE(hub);
    std::vector<int> before;
    for (auto& c : hub->buzhenCells) before.push_back(c->viewsBuilt);
    EXPECT_EQ(before, std::vector<int>(6, 1));
    // Written straight into the map without an event, so the hub learns of it through the
    // UpdateBuZhen call below. viewsBuilt then rises from 1 to 2 for slot 5 alone, and the other
    // five keep their figures.
    slots()[5] = field().GetHeroShared(10007);
    hub->UpdateBuZhen();
    std::vector<int> after;
    for (auto& c : hub->buzhenCells) after.push_back(c->viewsBuilt);
    EXPECT_EQ(after, (std::vector<int>{1, 1, 1, 1, 1, 2}));
}

TEST_F(LineUpTest, ShortPressPicksAndAHoldOpensTheDetails) {
    OpenHub({});
    Frame();
    ZhanChangBuZhenHeroCell* cell = ListCell(0, 3);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->heroVo);
    // kHub ends in a slash for joining paths; it is cut off here to name the hub object itself.
    Hub* hub = Find<Hub>(std::string(kHub).substr(0, std::string(kHub).size() - 1));
    cell->BtnPress(true);
    // The border between tap and hold is 0.3 seconds: a press of 0.29 picks the hero, while one of
    // 0.3 asks for panel 374 and must leave nowHeroVo alone.
    AdvanceTime(0.29);
    cell->BtnPress(false);
    EXPECT_EQ(hub->nowHeroVo, cell->heroVo);
    EXPECT_FALSE(ui->Asked(374));
    // Without this the pick from the short press would still be set, and the last check could not
    // tell whether the hold had picked anything.
    hub->CancelPick();
    cell->BtnPress(true);
    AdvanceTime(0.3);
    cell->BtnPress(false);
    EXPECT_TRUE(ui->Asked(374));
    EXPECT_EQ(hub->nowHeroVo, nullptr);
}

TEST_F(LineUpTest, StartNeedsSixAndTheVersusScreenAsksForTheBattle) {
    Hub* hub = OpenHub({{"h", {10001, 10002, 10003, 10004, 10005, 0}}});
    ASSERT_TRUE(hub);
    Click(std::string(kHub) + "groupWaitZhanDou/btnStart");
    EXPECT_EQ(LastTip(), "必须上满六人才能开始战斗");
    EXPECT_TRUE(Sent(314).empty());
    // A state message drops unsent edits.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenClick, plat::ObjRef(hub->buzhenCells[0]->gameObject()));
    EXPECT_EQ(SlotId(0), 0);
    // The slot emptied above was never sent. This state brings h again and refills it, now with a
    // sixth hero as well, so the start can go through.
    Receive(Run({{"e", 99}, {"heros", Heros(7, 1)}, {"h", kSix}}));
    EXPECT_EQ(SlotId(0), 10001);
    Click(std::string(kHub) + "groupWaitZhanDou/btnStart");
    ASSERT_EQ(Sent(314).size(), 1u);
    EXPECT_EQ(Sent(314)[0]["duiwu"], kSix);
    // The line-up goes out at once, but the battle request must wait until the versus screen has
    // closed.
    EXPECT_TRUE(Sent(315).empty());
    EXPECT_FALSE(Active(std::string(kHub) + "groupWaitZhanDou"));
    AdvanceTime(2.5); // the versus screen's time
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattleStartPanel));
    ASSERT_EQ(Sent(315).size(), 1u);
    EXPECT_EQ(Sent(315)[0]["operate"], 99);
    EXPECT_EQ(Sent(315)[0]["id"], 0);
}

// Back on the versus screen does not wait out its time: it closes at once, and its closing
// asks for the battle.
TEST_F(LineUpTest, BackOnTheVersusScreenAsksForTheBattleAtOnce) {
    ASSERT_TRUE(OpenHub({{"h", kSix}}));
    Click(std::string(kHub) + "groupWaitZhanDou/btnStart");
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangBattleStartPanel));
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattleStartPanel));
    ASSERT_EQ(Sent(315).size(), 1u);
    EXPECT_EQ(Sent(315)[0]["operate"], 99);
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
    // The wait covers the screen's full time, so a timer that outlived the closing would show up
    // as a second request.
    AdvanceTime(2.5);
    EXPECT_EQ(Sent(315).size(), 1u) << "the screen's timer asks for nothing more";
}

TEST_F(LineUpTest, TheModesRecordIsTakenPastAnotherAndSkipComesWithRoundTwo) {
    Hub* hub = OpenHub({{"h", kSix}});
    ASSERT_TRUE(hub);
    DataPool& pool = *game().dataPool;
    auto other = std::make_shared<BattleModel>();
    // Type 8 belongs to another mode and stands first in the list. The hub must look past it, take
    // the record of type 20 and leave the first one where it is.
    other->battleType = 8;
    auto mine = std::make_shared<BattleModel>();
    mine->battleType = 20;
    pool.battleModels = {other, mine};
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_BATTLE_RESULT, {});
    Frame();
    ASSERT_EQ(pool.battleModels.size(), 1u);
    EXPECT_EQ(pool.battleModels.front(), other);
    EXPECT_TRUE(hub->battleComponent->ifBattle);
    EXPECT_FALSE(Active(std::string(kHub) + "groupBuZhen"));
    // The payload is the battle type followed by the round. The skip button needs both to fit:
    // round 1 of type 20 is too early, and round 2 of type 8 is another battle's.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("20|1"));
    EXPECT_FALSE(Active(std::string(kHub) + "battle/btnSkip"));
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("8|2"));
    EXPECT_FALSE(Active(std::string(kHub) + "battle/btnSkip"));
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("20|2"));
    EXPECT_TRUE(Active(std::string(kHub) + "battle/btnSkip"));
}

TEST_F(LineUpTest, ARecordWithNoHubOpenIsDropped) {
    DataPool& pool = *game().dataPool;
    auto mine = std::make_shared<BattleModel>();
    mine->battleType = 21;
    pool.battleModels = {mine};
    // The record is queued already: the bare message runs only what follows the record maker.
    pool.hooks.makeBattleModel = nullptr;
    pool.AddServerData(R"({"pd":1011})");
    Frame();
    // An empty list passes as well; what counts is that no record of type 21 stays behind for a
    // hub opened later.
    for (const auto& r : pool.battleModels) EXPECT_NE(r->battleType, 21);
    EXPECT_TRUE(log.Contains("no run hub open"));
}

TEST_F(LineUpTest, BuffRowsPrintTheShortestPercent) {
    using Bar = ZhanChangBattleBuffBarT<ZhanChangTraits>;
    auto text = [](int id, int level) {
        ZhanChangBuffVo b;
        b.id = id;
        b.level = level;
        return Bar::AddText(b);
    };
    // The text is the value per level times the level: 3 x 5 = 15 is printed without decimals, and
    // 3 x 0.1 = 0.3 without the tail of digits a binary product can leave.
    EXPECT_EQ(text(1, 3), "+15%");
    EXPECT_EQ(text(2, 3), "+0.3%");
    EXPECT_EQ(text(3, 1), "+20%");
    // The three 1s in g merge into one row at level 3, hence +15% below, and the five entries give
    // three rows. The backgrounds alternate: rows 0 and 2 show objDi and row 1 does not.
    Receive(Run({{"e", 99}, {"heros", Heros(7)}, {"g", {1, 1, 1, 3, 2}}}));
    ASSERT_TRUE(Open<Hub>(PANEL_ID::ZhanChangBattlePanel));
    Click(std::string(kHub) + "buff/btnBuff1");
    Frame();
    const std::string rows = std::string(kHub) + "buff/groupBuff1/list/Anchor/";
    EXPECT_EQ(Text(rows + "0: ZhanChangBattleBuffBarLeft/txtAdd"), "+15%");
    EXPECT_EQ(Text(rows + "0: ZhanChangBattleBuffBarLeft/txtName"), "增益1");
    EXPECT_TRUE(Active(rows + "0: ZhanChangBattleBuffBarLeft/objDi"));
    EXPECT_FALSE(Active(rows + "1: ZhanChangBattleBuffBarLeft/objDi"));
    EXPECT_TRUE(Active(rows + "2: ZhanChangBattleBuffBarLeft/objDi"));
}

} // namespace
