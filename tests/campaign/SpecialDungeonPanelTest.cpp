/*
 * Tests the special dungeon panel, a scrolling list with one bar per dungeon type and a difficulty
 * row under the selected type. Pushed 1088 messages set attempts and cleared levels, while idle
 * and rebirth decide which types are unlocked. Clicks are judged by the tips, the size of the list
 * and the 259 requests they send. Selecting a type inserts its row, so the bars below it move down
 * by one index. Two further tests cover the hero icon grid and the spending report for bought
 * attempts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/MobileMessageTool.h"
#include "campaign/dungeon/SpecialFuBenBar.h"
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"
#include "campaign/dungeon/SpecialFuBenPanel.h"
#include "campaign/dungeon/SpecialFubenDifficultBar.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticSpecialFuBenPool.h"

namespace {

class SpecialDungeonPanelTest : public DailyTest {
protected:
    SpecialFuBenPanel* OpenPanel() {
        auto* p = Open<SpecialFuBenPanel>(PANEL_ID::SpecialFuBenPanel);
        EXPECT_NE(p, nullptr);
        return p;
    }
    EndlessScrollView* List(SpecialFuBenPanel* p) { return p->myscroller.Get(); }
    SpecialFuBenBar* Bar(SpecialFuBenPanel* p, int i) { return Row<SpecialFuBenBar>(List(p), i); }
    // Reading red alone is enough to tell the two states apart here, as a locked bar is tinted
    // black.
    bool Black(SpecialFuBenBar* b) { return b->bg->color().r == 0.f; }
};

} // namespace

TEST_F(SpecialDungeonPanelTest, LockedTypesAreBlackAndTipTheirLevel) {
    // At 500 type 1 is open and the other two are locked. The 4-150 in the first tip is level 750,
    // which the loop below shows to be the last locked level for type 2.
    idle = 500;
    SpecialFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    ASSERT_EQ(List(p)->datas.size(), 3u);
    EXPECT_FALSE(Black(Bar(p, 0)));
    EXPECT_TRUE(Black(Bar(p, 1)));
    EXPECT_TRUE(Black(Bar(p, 2)));
    Click(Bar(p, 1)->gameObject());
    Click(Bar(p, 2)->gameObject());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"通关4-150解锁", "通关5-200解锁"}));
    // Refused taps leave the list at three bars. Tapping type 1 adds its difficulty row, and a
    // second tap on it resets nowType to -1.
    EXPECT_EQ(List(p)->datas.size(), 3u);
    Click(Bar(p, 0)->gameObject());
    EXPECT_EQ(List(p)->datas.size(), 4u);
    EXPECT_EQ(p->nowType, 1);
    Click(Bar(p, 0)->gameObject());
    EXPECT_EQ(p->nowType, -1);

    for (int level : {750, 751}) {
        idle = level;
        Push1088();
        EXPECT_EQ(Black(Bar(p, 1)), level == 750) << level;
    }
    Click(Bar(p, 1)->gameObject());
    EXPECT_EQ(p->nowType, 2);
    // Still the two earlier tips: an unlocked type opens without one.
    EXPECT_EQ(ui->tips.size(), 2u);
    idle = 1;
    // A rebirth unlocks type 3 although idle is back at 1.
    rebirth = 1;
    Push1088();
    ASSERT_TRUE(Bar(p, 3)); // type 3, after type 2's difficulty row
    EXPECT_FALSE(Black(Bar(p, 3)));
}

TEST_F(SpecialDungeonPanelTest, ThePreviewStopsAtDifficultyElevenWhileTheRowShowsNext) {
    // Twenty difficulties exist, so a preview at 11 is a cap and not the end of the table. With 15
    // cleared, the row offers 16 and shows 15 as the last one.
    for (int lv = 1; lv <= 20; ++lv) AddTeShu(1, lv, "1|0|" + std::to_string(lv * 100));
    Push1088([](nlohmann::json& m) { m["jgLevel"] = 15; });
    SpecialFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(Bar(p, 0)->staticFuBenVo);
    EXPECT_EQ(Bar(p, 0)->staticFuBenVo->level, 11);
    p->OnBarClick(1);
    Frame();
    auto* row = Row<SpecialFubenDifficultBar>(List(p), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtNanDu->text(), "难度16");
    EXPECT_TRUE(row->groupLast->activeSelf());
    EXPECT_EQ(row->txtNanDuLast->text(), "难度15");
    // Each Push1088 starts from the fixture's defaults, so edits do not carry over. This one puts
    // type 1 back to nothing cleared, and the same row then offers difficulty 1 and hides the last
    // result.
    Push1088();
    EXPECT_EQ(row->txtNanDu->text(), "难度1");
    EXPECT_FALSE(row->groupLast->activeSelf());

    // A fight also remembers the backdrop.
    session().ClearRequests();
    Click(row->btnAttack.Get());
    ASSERT_EQ(Sent(259).size(), 1u);
    EXPECT_EQ(Sent(259)[0]["operate"], 2);
    EXPECT_EQ(game().dataPool->fubenhuodongImg, "ts1");
}

TEST_F(SpecialDungeonPanelTest, SweepAllTipsWhenNothingCanBeSwept) {
    // At 900 types 1 and 2 are unlocked and type 3 is not. In the messages jg belongs to type 1,
    // wl to type 2 and sq to type 3.
    idle = 900;
    Push1088([](nlohmann::json& m) { m["jgTimes"] = 0, m["wlTimes"] = 0, m["jgLevel"] = 3; });
    SpecialFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    Click(p->btnSaoDang.Get()); // attempts only on type 3, which is not cleared
    // Attempts on unlocked type 1 but a clear only on locked type 3: a sweep would do nothing.
    Push1088([](nlohmann::json& m) { m["wlTimes"] = 0, m["sqLevel"] = 2; });
    Click(p->btnSaoDang.Get());
    // No attempt left on an unlocked type.
    Push1088([](nlohmann::json& m) { m["jgTimes"] = 0, m["wlTimes"] = 0, m["sqLevel"] = 2; });
    Click(p->btnSaoDang.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"没有可以扫荡的关卡", "没有可以扫荡的关卡", "挑战次数不足"}));
    // Differs from the push before by a clear on type 1, jgLevel 1, and this brings up the confirm
    // box.
    Push1088([](nlohmann::json& m) { m["jgTimes"] = 0, m["wlTimes"] = 0, m["sqLevel"] = 2, m["jgLevel"] = 1; });
    Click(p->btnSaoDang.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    ui->PressOK();
    // Requests are not cleared in this test, so a total of one also shows that the three refused
    // taps sent nothing.
    ASSERT_EQ(Sent(259).size(), 1u);
    EXPECT_EQ(Sent(259)[0]["operate"], 4);
    EXPECT_EQ(Sent(259)[0]["fbType"], 0);
}

TEST_F(SpecialDungeonPanelTest, ThemeHeroesFillRowsOfSix) {
    auto* p = Open<SpecialFuBenInfoPanel>(PANEL_ID::SpecialFuBenInfoPanel);
    ASSERT_TRUE(p);
    p->Create({1, 2, 3, 4, 5, 6, 7});
    plat::GameObject* group = p->groupHero.Get();
    ASSERT_EQ(group->childCount(), 7u);
    // Icons stand 105 apart, so the sixth is at 50 + 5 * 105 = 575. The seventh starts a second
    // row at x 50, 155 lower.
    EXPECT_EQ(group->GetChild(0)->localPosition().x, 50);
    EXPECT_EQ(group->GetChild(5)->localPosition().x, 575);
    EXPECT_EQ(group->GetChild(6)->localPosition().x, 50);
    EXPECT_EQ(group->GetChild(6)->localPosition().y, -155);
    EXPECT_EQ(p->bg->height(), 360);
}

TEST_F(SpecialDungeonPanelTest, BoughtAttemptsReportTheirWholeCost) {
    RedovEdaSDKHelper sdk;
    sdk.enable = true;
    // Drops native calls made during setup, so the trades counted below come from what follows.
    native().ClearRequests();
    // 800 is past 750, so type 2 is unlocked.
    idle = 800;
    SpecialFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    Click(Bar(p, 1)->txtTime->gameObject());
    ASSERT_TRUE(buy);
    // Calling buy plays the player's choice of two attempts. It sends two requests, one per
    // attempt, but reports a single trade whose -100 covers both.
    buy(2);
    ASSERT_EQ(Sent(259).size(), 2u);
    EXPECT_EQ(Sent(259)[1]["operate"], 1);
    EXPECT_EQ(Sent(259)[1]["fbType"], 2);
    std::vector<nlohmann::json> trades;
    // Other native calls may be recorded too, so requests are picked by name before their text is
    // parsed as JSON.
    for (const auto& r : native().Requests())
        if (r.name == MobileMessageTool::Request_ReportRedovEdaCoinTrade) trades.push_back(nlohmann::json::parse(r.text));
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0]["TradeType"], "特殊副本2购买次数");
    EXPECT_EQ(trades[0]["CoinAmount"], -100);
}
