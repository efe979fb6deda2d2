/*
 * Checks the daily hub and its challenge tab: which entries show a lock, a done mark or a dot, and
 * which ones a click opens. The tests set the player's progress in idle and rebirth, add table
 * rows where a lock is wanted, then open the hub and switch to the tab. Messages pushed while the
 * hub is open must update the widgets already on screen, so pointers taken before a push are read
 * again after it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "campaign/boss/BossModel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/RiChangFuBenPanel.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "core/Opcodes.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "support/LogCapture.h"
#include "ui/widgets/SelectGroup.h"

namespace {

class RiChangPanelTest : public DailyTest {
protected:
    RiChangPanel* OpenHub() {
        auto* p = Open<RiChangPanel>(PANEL_ID::RiChangPanel);
        // EXPECT lets the helper go on and return null, so the caller has to stop with ASSERT
        // before using the pointer.
        EXPECT_NE(p, nullptr);
        return p;
    }
    RiChangFuBenPanel* Tab1(RiChangPanel* p) {
        // Calls the handler directly in place of a tap on the tab, then runs a frame before the
        // tab is read.
        p->radioChangeHandler(1);
        Frame();
        return p->RiChangFuBenPanelObj.Get();
    }
    // Index 1 is the daily dungeon and index 2 the boss. The done marks and dots use the same
    // numbering.
    plat::GameObject* Entry(RiChangFuBenPanel* t, int i) { return t->fuBenBarTrans[size_t(i)].Get(); }
    // The daily dungeon's lock at openLevel, and one row of the level table.
    void LockTheDailyDungeon(int openLevel, int levelId, const char* levelName) {
        StaticSystemOpenVo& rule = tables.staticSystemOpenPool->datapool.emplace_back();
        rule.panelId = 180;
        rule.openLevel = openLevel;
        StaticGameLevelVo level;
        level.name = levelName;
        level.danci = 4;
        tables.staticGameLevelPool->datapool[levelId].push_back(level);
    }
};

} // namespace

TEST_F(RiChangPanelTest, OpensOnActivitiesAndTheChallengeTabShowsLocks) {
    LockTheDailyDungeon(21, 21, "X-1-21");
    // Being at the rule's openLevel is not enough: 21 is still locked and 22, below, opens the
    // entry. The label takes 1-21 out of the level name X-1-21.
    idle = 21;
    RiChangPanel* p = OpenHub();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowSelect, 3);
    EXPECT_TRUE(p->ActivePanelObj->activeSelf());
    EXPECT_FALSE(p->RiChangFuBenPanelObj->gameObject()->activeSelf());
    RiChangFuBenPanel* t = Tab1(p);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_FALSE(p->ActivePanelObj->activeSelf());
    ASSERT_EQ(t->fuBenBarTrans.size(), 5u);
    plat::GameObject* daily = Entry(t, 1);
    EXPECT_EQ(daily->name(), "EverydayFuBenPanel");
    EXPECT_TRUE(daily->Find("SprOpen")->activeSelf());
    EXPECT_EQ(daily->Find("SprOpen/Label")->GetComponent<plat::UILabel>()->text(), "通关1-21后解锁");
    EXPECT_FALSE(Entry(t, 0)->Find("SprOpen")->activeSelf()); // no unlock row
    idle = 22;
    // The tab stays open here, so the message itself has to take the lock away.
    Receive({{"pd", Opcodes::RESPONSE_FUBEN}, {"guajiLevel", 22}, {"openLevel", 22}, {"killJingYingNum", 0}, {"saodangNum", 0},
             {"attackTime", 0}, {"jianBuff", 0}, {"lastGuaJiTime", 0}});
    EXPECT_FALSE(daily->Find("SprOpen")->activeSelf());
}

// A lock on a level the tables lack names no stage, rather than level 1's.
TEST_F(RiChangPanelTest, ALockOnALevelTheTablesLackNamesNoStage) {
    LockTheDailyDungeon(800, 1, "X-1-1");
    idle = 71;
    // Capturing starts before the hub opens, so a message logged during opening or the tab change
    // is caught.
    testsupport::LogCapture log;
    RiChangPanel* p = OpenHub();
    ASSERT_TRUE(p);
    RiChangFuBenPanel* t = Tab1(p);
    ASSERT_TRUE(t);
    plat::GameObject* daily = Entry(t, 1);
    EXPECT_TRUE(daily->Find("SprOpen")->activeSelf());
    EXPECT_EQ(daily->Find("SprOpen/Label")->GetComponent<plat::UILabel>()->text().find("1-1"), std::string::npos);
    EXPECT_TRUE(log.Contains("level 800"));
}

TEST_F(RiChangPanelTest, DoneMarksAndDotsFollowTheModels) {
    idle = 100;
    // Three purchases with expTimes at 0 set the daily dungeon's done mark. Two purchases with
    // expTimes at 0, at the end of the test, clear it.
    Push1079(3, [](nlohmann::json& m) { m["buyexpTimes"] = 3, m["expTimes"] = 0; });
    bool boss = true;
    // boss is captured by reference, so assigning to it later changes the hook's answer. Other
    // names get false.
    DailyHooks::hooks.redPoint = [&boss](const std::string& f) { return f == "blBoss" && boss; };
    RiChangPanel* p = OpenHub();
    ASSERT_TRUE(p);
    RiChangFuBenPanel* t = Tab1(p);
    EXPECT_TRUE(t->sprCompleteArr[1]->activeSelf());
    EXPECT_TRUE(p->ptRiChang->activeSelf());
    EXPECT_TRUE(t->PtArr[2]->activeSelf());
    // At idle 170 or below the boss mark keeps its state; above it, the mark is the dot's inverse.
    EXPECT_FALSE(t->sprCompleteArr[2]->activeSelf());
    boss = false;
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 0}, {"level", 1}, {"nowHp", 1}});
    EXPECT_FALSE(t->sprCompleteArr[2]->activeSelf());
    idle = 171;
    // The same message as before, but idle is now above 170 and the dot is off, so the mark comes
    // on.
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 0}, {"level", 1}, {"nowHp", 1}});
    EXPECT_TRUE(t->sprCompleteArr[2]->activeSelf());

    Push1079(3, [](nlohmann::json& m) { m["buyexpTimes"] = 2, m["expTimes"] = 0; });
    // The tab is already showing; selecting it again must leave it with the mark cleared.
    p->radioChangeHandler(1);
    EXPECT_FALSE(t->sprCompleteArr[1]->activeSelf());
}

TEST_F(RiChangPanelTest, EntriesOpenOnlyPastTheirLevel) {
    RiChangPanel* p = OpenHub();
    ASSERT_TRUE(p);
    RiChangFuBenPanel* t = Tab1(p);
    // Level 41 is refused and 42 let through, though this test adds no unlock row. In the id lists
    // 353 is the hub and 180 the daily dungeon, with the newest panel last.
    idle = 41;
    Click(Entry(t, 1));
    EXPECT_EQ(OpenIds(), (std::vector<int>{353}));
    idle = 42;
    Click(Entry(t, 1));
    EXPECT_EQ(OpenIds(), (std::vector<int>{353, 180}));
    ui->Destroy(PANEL_ID::EverydayFuBenPanel);
    idle = 1;
    // After a rebirth entry 0 opens even at idle level 1.
    rebirth = 1;
    Click(Entry(t, 0));
    EXPECT_EQ(OpenIds().back(), 228);
}
