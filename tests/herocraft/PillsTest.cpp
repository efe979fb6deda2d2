/*
 * Tests the pill panel, which raises five attributes of a hero with items from the bag. Each of
 * its five rows finds its item by type, 21 to 25, and shows the bonus against the cap for the
 * hero's level and the number owned. Using, locking and resetting all go out as message 114, told
 * apart by itemId. The tests change the hero, the cap row or the bag directly, then press buttons
 * and read the messages, tips and questions.
 */
#include "BondsFixture.h"

#include <nlohmann/json.hpp>

#include "hero/model/HeroModel.h"
#include "herocraft/pills/HeroDanYaoBar.h"
#include "herocraft/pills/HeroDanYaoPanel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/UIManagerHooks.h"

namespace {

class PillsTest : public BondsTest {
protected:
    PillsTest() {
        HeroVo& main = AddHero(1, 80000001, 1, 10);
        main.isMainRole = true;
        AddHero(2, 10002, 3, 5);
        AddHero(3, 10003, 3, 5);
        lineUps.lineUps[0] = {1, 2, 3};
        // Pill items are found by type, whatever their ids.
        for (int type = 21; type <= 25; ++type) {
            // Ids follow the type, so type 23 is item 20023 in the messages checked below.
            StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
            row.recordId = 20000 + type;
            row.itemType = type;
            row.name = "丹" + std::to_string(type);
        }
        // The single cap row is for level 5, the level of heroes 2 and 3; the first test rewrites
        // its liliang for each case.
        StaticHeroDanYaoVo& cap = tables.staticHeroDanYaoPool->datapool.emplace_back();
        cap.level = 5;
        cap.liliang = cap.zhili = cap.mingjie = cap.tizi = cap.rengxing = 100;
        // Past the pill panel's campaign gate.
        UIManager::hooks.facts = [] {
            PanelPathFacts f;
            f.fubenOpenLevel = 21;
            return f;
        };
    }
    void Own(int type, int32_t num) {
        auto e = std::make_shared<PackageVo>();
        e->index = 500 + type;
        e->recordId = 20000 + type;
        e->num = num;
        bag().items.push_back(e);
    }
    HeroDanYaoPanel* OpenPills(int32_t heroIndex) {
        auto* p = Open<HeroDanYaoPanel>(PANEL_ID::HERO_DANYAO_PANEL);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(heroes().GetHero(heroIndex).get());
        Frame();
        return p;
    }
};

} // namespace

// A unit counts for ten points and a started ten takes a whole unit. With 95 of 100 the 5 left
// still ask for 1; with 30 of 100 the 70 left would take 7, but only 3 are owned.
TEST_F(PillsTest, UseAsManyAsFitAsksForTheTensLeftCappedByWhatIsOwned) {
    struct Case {
        int32_t cap, bonus, owned;
        int32_t asked; // 0: refused with `tip`
        const char* tip;
    } cases[] = {
        {100, 95, 10, 1, ""},
        {100, 90, 10, 1, ""},
        {100, 100, 10, 0, "数量已满"},
        {100, 30, 3, 3, ""},
        {0, 0, 10, 0, "数量已满"}, // no cap: nothing fits, and nothing divides by 0
        {100, 30, 0, 0, "数量不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cap) + "/" + std::to_string(c.bonus) + " owned " + std::to_string(c.owned));
        tables.staticHeroDanYaoPool->datapool.front().liliang = c.cap;
        heroes().GetHero(2)->addliliang = c.bonus;
        bag().items.clear();
        // Owning 0 still puts an entry in the bag, with a count of 0.
        Own(21, c.owned);
        // Tips and requests pile up over the session, so both are emptied to keep one case from
        // answering for the next.
        ui->tips.clear();
        session().ClearRequests();
        HeroDanYaoPanel* p = OpenPills(2);
        HeroDanYaoBar* bar = p->cell1.Get();
        ASSERT_TRUE(bar);
        EXPECT_EQ(Text(bar->txtProgress), std::to_string(c.bonus) + "/" + std::to_string(c.cap));
        EXPECT_EQ(Text(bar->txtNum), std::to_string(c.owned));
        Click(bar->btnYiJian);
        Frame();
        auto sent = Sent(114);
        if (c.asked) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["heroIndex"], 2);
            EXPECT_EQ(sent[0]["itemId"], 20021);
            EXPECT_EQ(sent[0]["num"], c.asked);
        } else {
            EXPECT_TRUE(sent.empty());
            ASSERT_FALSE(ui->tips.empty());
            EXPECT_EQ(ui->tips.back(), c.tip);
        }
        // The next case must open a new panel that reads the changed cap, bonus and bag.
        ui->Destroy(PANEL_ID::HERO_DANYAO_PANEL);
        Frame();
    }
}

TEST_F(PillsTest, RowsBindTheFiveTypesAndASecondPressWaitsForTheAnswer) {
    // Type 21 gets 1 unit and type 25 gets 5, so a row bound to the wrong type shows the wrong
    // count.
    for (int type = 21; type <= 25; ++type) Own(type, type - 20);
    HeroDanYaoPanel* p = OpenPills(2);
    int type = 21;
    for (HeroDanYaoBar* bar : {p->cell1.Get(), p->cell2.Get(), p->cell3.Get(), p->cell4.Get(), p->cell5.Get()}) {
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->itemId, 20000 + type);
        EXPECT_EQ(Text(bar->txtNum), std::to_string(type - 20));
        ++type;
    }
    HeroDanYaoBar* bar = p->cell3.Get();
    Click(bar->btnUse);
    Click(bar->btnUse);
    EXPECT_EQ(Sent(114).size(), 1u);
    // Even a bag message with no entries ends the wait; until then the second press sent nothing.
    Receive(R"({"pd":1003,"a":[]})");
    Click(bar->btnUse);
    ASSERT_EQ(Sent(114).size(), 2u);
    EXPECT_EQ(Sent(114)[1]["itemId"], 20023);
    EXPECT_EQ(Sent(114)[1]["num"], 1);
}

TEST_F(PillsTest, ALockedAttributeRefusesBothUsesAndOnlyLockingAsks) {
    Own(22, 5);
    HeroVo& hero = *heroes().GetHero(2);
    // suozhili is the lock of the attribute raised by type 22, the second row.
    hero.suozhili = 1;
    HeroDanYaoPanel* p = OpenPills(2);
    HeroDanYaoBar* bar = p->cell2.Get();
    EXPECT_TRUE(bar->btnJieSuo->activeSelf());
    EXPECT_FALSE(bar->btnSuo->activeSelf());
    Click(bar->btnUse);
    EXPECT_EQ(ui->tips.back(), "该属性已上锁");
    ui->tips.clear();
    Click(bar->btnYiJian);
    EXPECT_EQ(ui->tips.back(), "该属性已上锁");
    EXPECT_TRUE(Sent(114).empty());

    Click(bar->btnJieSuo); // unlocking goes at once
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_EQ(ui->tips.back(), "药剂已解锁");
    ASSERT_EQ(Sent(114).size(), 1u);
    // A negative itemId marks a command, not a use: -1 for the lock and -2 for the reset. num then
    // carries the pill type instead of a count.
    EXPECT_EQ(Sent(114)[0]["itemId"], -1);
    EXPECT_EQ(Sent(114)[0]["num"], 22);

    // No answer arrives in the test, so the lock is taken off by hand and the row redrawn to bring
    // the lock button back.
    hero.suozhili = 0;
    bar->Show();
    Click(bar->btnSuo); // locking asks first
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "上锁后，将无法使用药剂提升当前属性，是否继续？");
    // Still the one message from unlocking; the lock goes out only after OK.
    EXPECT_EQ(Sent(114).size(), 1u);
    ui->PressOK();
    EXPECT_EQ(Sent(114).size(), 2u);
    EXPECT_EQ(ui->tips.back(), "药剂已上锁");

    ui->confirms.clear();
    Click(bar->btnReset);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "[86C4FF]是否确定清空智力属性的所有加成？\n[-][FF4565]重置后药水不返还[-]");
    ui->PressOK();
    ASSERT_EQ(Sent(114).size(), 3u);
    EXPECT_EQ(Sent(114)[2]["itemId"], -2);
    EXPECT_EQ(Sent(114)[2]["num"], 22);
}

TEST_F(PillsTest, PagingWalksTheLineUpWithTheMainRoleAndWrapsAround) {
    HeroDanYaoPanel* p = OpenPills(2);
    // nowHeroIndex is the hero's own index, not a place in the line-up. From 2 in {1, 2, 3}, down
    // gives 3, then wraps to the main role 1, and up wraps back to 3.
    Click(p->btnDown);
    EXPECT_EQ(p->nowHeroIndex, 3);
    Click(p->btnDown);
    EXPECT_EQ(p->nowHeroIndex, 1);
    Click(p->btnUp);
    EXPECT_EQ(p->nowHeroIndex, 3);
    // A hero outside the line-up pages nowhere, and nothing fails.
    AddHero(9, 10009, 1, 5);
    p->Create(heroes().GetHero(9).get());
    Click(p->btnDown);
    EXPECT_EQ(p->nowHeroIndex, 9);
}
