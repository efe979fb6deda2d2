/*
 * Checks how the dwelling, work and diary panels turn home messages into labels, tips and
 * requests. A test seeds static tables and owned heroes, feeds a home message through Receive,
 * opens a panel and then drives its slots or buttons. Outcomes are read from the tips, the confirm
 * dialogs and the recorded requests with id 290. The diary's date and sentence functions are also
 * called directly, without a panel.
 */
#include <gtest/gtest.h>

#include "ResidentFixture.h"
#include "core/GameEventTypeDefine.h"
#include "core/EventCenter.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/SpineHeroView.h"
#include "startup/config/StaticHeroPool.h"
#include "home/diary/JiaYuanDialogBar.h"
#include "home/diary/JiaYuanDialogPanel.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/model/JiaYuanModel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/work/JiaYuanWorkBar.h"
#include "home/work/JiaYuanWorkCell.h"
#include "home/work/JiaYuanWorkPanel.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/lists/EndlessScrollView.h"

using json = nlohmann::json;

class JiaYuanHouseWorkTest : public ResidentTest {
protected:
    // Fill the returned row before adding another one: if the pool stores its rows like a vector,
    // a further emplace_back may move them and leave this reference dangling.
    StaticJiaYuanZhuWuVo& HouseRow(int level) {
        StaticJiaYuanZhuWuVo& r = tables.staticJiaYuanZhuWuPool->datapool.emplace_back();
        r.level = level;
        r.heroNum = 2;
        r.nongtianNum = 2;
        return r;
    }
    JiaYuanWorkPanel* OpenWork() {
        plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanWorkPanel);
        Frame();
        Frame();
        return go ? go->GetComponent<JiaYuanWorkPanel>() : nullptr;
    }
    // bar must lie in 0 to 3, as the array is indexed without a check; an unset bar or a slot
    // index past its cells gives nullptr. Bar 0 shows the residents, bar 1 the fields, bar 2 the
    // monument.
    static JiaYuanWorkCell* Slot(JiaYuanWorkPanel* p, int bar, size_t i) {
        const plat::Ref<JiaYuanWorkBar>* bars[] = {&p->bar0, &p->bar1, &p->bar2, &p->bar3};
        JiaYuanWorkBar* b = bars[bar]->Get();
        return b && i < b->workCell.size() ? b->workCell[i].Get() : nullptr;
    }
    // An inactive label reads as empty, so a comparison with "" holds for a hidden label as well
    // as a blank one.
    static std::string Label(const plat::Ref<plat::UILabel>& l) { return l.Get() && l.Get()->gameObject()->activeSelf() ? l.Get()->text() : ""; }
};

TEST_F(JiaYuanHouseWorkTest, ResidentsAreRebuiltOnlyWhenTheirOrderChanges) {
    OwnHero(1);
    OwnHero(2);
    EXPECT_NE(JiaYuanHousePanel::ResidentKey(own(), 6), "x");
    Receive(Home({{"d", 2}, {"v", {Resident(1, kNow), Resident(2, kNow)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    const SpineHeroView* first = Cell(house, 0)->heroView.Get();
    ASSERT_NE(first, nullptr);
    // A new message with the same two residents in the same order must leave the spine view alone,
    // which comparing the pointers shows.
    Receive(Home({{"d", 2}, {"v", {Resident(1, kNow), Resident(2, kNow)}}}));
    Frame();
    EXPECT_EQ(Cell(house, 0)->heroView.Get(), first);
    Receive(Home({{"d", 2}, {"v", {Resident(2, kNow), Resident(1, kNow)}}}));
    Frame();
    EXPECT_NE(Cell(house, 0)->heroView.Get(), first);
    EXPECT_EQ(Cell(house, 0)->staticHeroVo, tables.staticHeroPool->GetStaticDataVo(2));
    // Template ids are kept apart in the key: 12 then 3 is not 1 then 23.
    Receive(Home({{"v", {Partner(1, 0, 1, kNow, 12), Partner(1, 0, 2, kNow, 3)}}}));
    const std::string a = JiaYuanHousePanel::ResidentKey(own(), 6);
    Receive(Home({{"v", {Partner(1, 0, 1, kNow, 1), Partner(1, 0, 2, kNow, 23)}}}));
    EXPECT_NE(a, JiaYuanHousePanel::ResidentKey(own(), 6));
}

TEST_F(JiaYuanHouseWorkTest, LevelUpChecksTheTopLevelExperienceAndGold) {
    StaticJiaYuanZhuWuVo& r49 = HouseRow(49);
    r49.needExp = 100;
    r49.needGold = 1000;
    HouseRow(50);
    struct Case {
        int level, exp;
        int64_t gold;
        std::string tip;
        bool sent;
    } cases[] = {{49, 100, 1000, "", true}, {50, 100, 1000, "主屋已满级", false}, {49, 99, 1000, "家园经验不足", false},
                 {49, 100, 999, "金币不足", false}};
    for (const Case& c : cases) {
        ui->tips.clear();
        game().dataPool->roleVo.gold = c.gold;
        Receive(Home({{"d", c.level}, {"e", c.exp}}));
        JiaYuanHousePanel* house = OpenHouse();
        EXPECT_EQ(Text(house, "notchField/top/txtLevel"), "Lv." + std::to_string(c.level));
        const size_t before = Sent(290).size();
        Click(house->btnLevelUp.Get());
        // The dialog opens even when the player can't pay, since experience and gold are checked
        // after OK: 99 of 100 or 999 of 1000 is refused there. At level 50 the tip comes from the
        // click itself.
        if (c.level < 50) {
            ASSERT_TRUE(ui->HasConfirmPanel());
            EXPECT_EQ(ui->confirms.back().text, "升级主屋需要花费100家园经验、1000金币，是否升级？");
            ui->PressOK();
        }
        EXPECT_EQ(LastTip(), c.tip) << c.level << " " << c.exp << " " << c.gold;
        ASSERT_EQ(Sent(290).size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(Sent(290).back()["operate"], 1);
            EXPECT_EQ(Sent(290).back()["buildType"], 1);
        }
        ui->Destroy(PANEL_ID::JiaYuanHousePanel);
        Frame();
    }
}

TEST_F(JiaYuanHouseWorkTest, ClosedSlotsNameTheirBuildingAndLevel) {
    // Level 1 has one resident place, 2 two, 3 three; no row has four.
    tables.staticJiaYuanFeiQiuPool->datapool[1].heroNum = 2;
    // Slot i opens at the first level whose row has i + 1 places. Slot 2 of the dwelling needs
    // three, found at level 3; slot 3 needs four, found in no row, and falls back to 50.
    Receive(Home({{"d", 1}, {"j", 1}}));
    JiaYuanWorkPanel* work = OpenWork();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(Label(Slot(work, 0, 2)->txtKaiQi), "主屋\nLv.3");
    EXPECT_EQ(Label(Slot(work, 0, 3)->txtKaiQi), "主屋\nLv.50");
    EXPECT_EQ(Label(Slot(work, 2, 1)->txtKaiQi), "丰碑\nLv.2");
    EXPECT_TRUE(Slot(work, 0, 0)->btnAdd.Get()->activeSelf());
    // Fields: the first house level with one field opens field 0; the table's rows all have two.
    EXPECT_EQ(JiaYuanWorkCell::OpenLevel(2, 1), 1);
    // The number of fields has to match exactly, not merely be reached: field 0 looks for a row
    // with one, finds rows with two and gets the fallback, while field 1 matches at level 1.
    EXPECT_EQ(JiaYuanWorkCell::OpenLevel(2, 0), 50);
    Slot(work, 0, 2)->BtnClick(Slot(work, 0, 2)->btnAdd.Get());
    EXPECT_EQ(LastTip(), "需要主屋等级达到3开放");
    Slot(work, 2, 1)->BtnClick(Slot(work, 2, 1)->btnAdd.Get());
    EXPECT_EQ(LastTip(), "需要非酋丰碑等级达到2开放");
}

TEST_F(JiaYuanHouseWorkTest, AWorkersBonusFloorsTheWeightedSum) {
    // A fresh pool with one row makes the bonus depend on the three weights set here and not on
    // the fixture's field table.
    tables.staticJiaYuanNongTianPool = std::make_unique<StaticJiaYuanNongTianPool>();
    StaticJiaYuanNongTianVo& field = tables.staticJiaYuanNongTianPool->datapool.emplace_back();
    field.level = 1;
    field.levelAdd = 10;
    field.jieAdd = 100;
    field.colorAdd = 20;
    tables.staticJiaYuanZhuWuPool->datapool[0].nongtianNum = 1;
    OwnHero(1, 100, 5);
    Receive(Home({{"v", {Partner(2, 0, 11, kNow, 1)}}}));
    JiaYuanWorkPanel* work = OpenWork();
    EXPECT_EQ(Label(Slot(work, 1, 0)->txtAdds), "+16%");
}

TEST_F(JiaYuanHouseWorkTest, RemovingAWorkerAsksOnlyForTheHouse) {
    for (int t : {1, 2}) OwnHero(t);
    Receive(Home({{"v", {Partner(2, 0, 11, kNow, 1), Resident(2, kNow)}}}));
    JiaYuanWorkPanel* work = OpenWork();
    Slot(work, 1, 0)->BtnClick(Slot(work, 1, 0)->heroIcon.Get()->gameObject());
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 11);
    EXPECT_EQ(Sent(290)[0]["buildType"], 2);
    EXPECT_EQ(Sent(290)[0]["param"], 0);
    EXPECT_EQ(Sent(290)[0]["index"], 11);
    // Removing a resident clears gathered experience, so the click opens a dialog and the request
    // count stays at 1 until OK. The dwelling's param counts from one, unlike the field's above:
    // slot 0 is sent as 1.
    Slot(work, 0, 0)->BtnClick(Slot(work, 0, 0)->heroIcon.Get()->gameObject());
    EXPECT_EQ(Sent(290).size(), 1u);
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ui->confirms.back().text, "更换伙伴后该伙伴之前累积的主角经验将会清空，是否确定更换？");
    ui->PressOK();
    ASSERT_EQ(Sent(290).size(), 2u);
    EXPECT_EQ(Sent(290)[1]["buildType"], 1);
    EXPECT_EQ(Sent(290)[1]["param"], 1);
    EXPECT_EQ(Sent(290)[1]["index"], 12);
}

TEST_F(JiaYuanHouseWorkTest, APickGoesToTheChosenSlotAndAMissingHeroSendsNothing) {
    OwnHero(3);
    // Hero 11 left the collection: its slot keeps the record and nothing is sent for it.
    Receive(Home({{"d", 2}, {"v", {Resident(1, kNow)}}}));
    JiaYuanWorkPanel* work = OpenWork();
    EXPECT_TRUE(Sent(290).empty());
    EXPECT_TRUE(Slot(work, 0, 0)->heroIcon.Get()->gameObject()->activeSelf());
    EXPECT_EQ(Label(Slot(work, 0, 0)->txtAdds), "");
    Click(Slot(work, 0, 1)->btnAdd.Get());
    EXPECT_EQ(game().dataPool->uiData->nowSelectNormalHeroPanel, ToInt(PANEL_ID::JiaYuanHousePanel));
    // The event carries a bare pointer to a hero the model still owns. It becomes operation 10
    // with the hero's index, 13, and the clicked slot 1 sent as param 2.
    HeroVo* picked = game().dataPool->heroModel->cells[0].get();
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam(picked));
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 10);
    EXPECT_EQ(Sent(290)[0]["buildType"], 1);
    EXPECT_EQ(Sent(290)[0]["index"], 13);
    EXPECT_EQ(Sent(290)[0]["param"], 2);
}

TEST_F(JiaYuanHouseWorkTest, TheDiaryListsNewestFirstWithItsSentences) {
    // The timestamp is in milliseconds and means 00:07 UTC, so the expected 08:07 is the time at
    // UTC+8. Month and day get no leading zero, hour and minute do.
    EXPECT_EQ(JiaYuanDialogBar::Date(1709597220000), "2024年3月5日 08:07");
    struct Case {
        int type;
        std::string data, sentence;
    } cases[] = {
        {1, "阿明", "阿明来到你的家园拜访，并给你点赞"},
        {4, "阿明#57000002", "阿明给你的家园里送来了鲜花。"},
        {4, "阿明57000002", ""},
        {4, "阿明#57000009", ""},
        {2, "1|0|100", "您的宠物小白出门后到处卖萌，被心花怒放的姑娘们奖赏了很多金币"},
        {2, "6|0|1", "您的宠物小白出门闲逛，去隔壁铁匠老王家里卖萌，乘其不备将老王打晕，顺手带走装备一件"},
        {2, "7|0|1", ""},
        {9, "x", ""},
    };
    // Type 4 data is a name and a gift id joined by '#'; without the '#', or with an id that has
    // no sentence, the result is empty. Type 2 data starts with a kind number, and kind 7 has no
    // sentence either.
    for (const Case& c : cases) EXPECT_EQ(JiaYuanDialogBar::Sentence(LogVo{c.type, 0, c.data}, "小白"), c.sentence) << c.data;
    for (int kind : {3, 18, 19, 32})
        EXPECT_EQ(JiaYuanDialogBar::Sentence(LogVo{2, 0, std::to_string(kind) + "|0|1"}, "小白").rfind("您的宠物小白", 0), 0u) << kind;
    // The entries arrive oldest first, so 三 reaches the top line only if the panel turns the order
    // round.
    Receive(Home({{"x", {{{"a", 1}, {"b", kNow - 3000}, {"c", "一"}}, {{"a", 1}, {"b", kNow - 2000}, {"c", "二"}},
                         {{"a", 1}, {"b", kNow - 1000}, {"c", "三"}}}}}));
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanDialogPanel);
    Frame();
    Frame();
    auto* diary = go->GetComponent<JiaYuanDialogPanel>();
    EndlessScrollerBar* top = diary->scroller.Get()->GetBar(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(static_cast<JiaYuanDialogBar*>(top)->logVo.data, "三");
    EXPECT_EQ(Text(top, "txtDesc"), "三来到你的家园拜访，并给你点赞");
}
