/*
 * Drives the info panel of one figure through its buttons and checks the tips shown and the pd 263
 * requests sent. The fixture owns figure 301 with prices for levels 1 to 199; a test sets the
 * record and the bag by messages, opens the panel and taps. Levelling up sends at once, while a
 * break-through step sends after the bar's animation, so those tests call Animate before they
 * count requests. The server's answer is played by another ReceiveFigures, which refreshes the
 * open panel and may start the next step of a chain.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "core/RoleVo.h"
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "platform/widgets/TweenWidth.h"
#include "startup/config/StaticLaXiangPool.h"

namespace {

using nlohmann::json;
constexpr const char* kInfo = "UIRoot/Center/LaXiangInfoPanel/Window/";

class WaxMuseumInfoTest : public WaxMuseumTest {
protected:
    WaxMuseumInfoTest() {
        // One break-through attribute: type 35, starting at 10 and growing by 1.5.
        row = &AddFigure(301, 5, {{35, 10, 1.5f}});
        AddCosts(1, 200, 500, 50);
        StubPanel(211);
    }
    // Hands the figure's row to the opened panel and runs a step before the test looks at it.
    // Gives null when the panel does not open, which the callers assert against.
    LaXiangInfoPanel* OpenInfo() {
        auto* p = Open<LaXiangInfoPanel>(PANEL_ID::LaXiangInfoPanel);
        if (p) p->Create(*row);
        Step();
        return p;
    }
    std::string Path(const char* rest) { return std::string(kInfo) + rest; }
    // Frames until the bar's animation is over.
    void Animate() { AdvanceTime(1.0); }
    // Points into the figure table; set by the constructor and passed to Create.
    StaticLaXiangVo* row = nullptr;
};

TEST_F(WaxMuseumInfoTest, LevelUpRefusalsComeInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* tip;
    };
    // The cases run on one open panel and build on each other, so their order matters. The gold
    // case sends no record of its own: it keeps level 10 from the case before and raises the bond
    // points from 49 to exactly 50, which is enough, leaving 499 gold against a price of 500.
    const Case cases[] = {
        {"no record", [] {}, "你还未拥有这个伙伴"},
        {"known, a copy", [this] { ReceiveFigures({Figure(301)}); Bag(ItemOf(301), 1); }, "蜡像未激活"},
        {"known, no copy", [this] { ReceiveFigures({Figure(301)}); Bag(ItemOf(301), 0); }, "缺少蜡像"},
        {"stage cap", [this] { ReceiveFigures({Figure(301, 1, 0, 40, true)}); }, "突破到下一阶可继续升级"},
        {"last level", [this] { ReceiveFigures({Figure(301, 9, 0, 200, true)}); }, "蜡像已满级"},
        {"bond points", [this] { ReceiveFigures({Figure(301, 1, 0, 10, true)}); SetRole(100, 49, 100000, 0); }, "羁绊不足"},
        {"gold", [this] { SetRole(100, 50, 499, 0); }, "金币不足"},
    };
    ASSERT_TRUE(OpenInfo());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        Click(Path("groupLevel/btnLevelUp"));
        EXPECT_EQ(LastTip(), c.tip);
    }
    // Checked once after the loop: none of the refusals may have sent a request.
    EXPECT_TRUE(Sent(263).empty());
}

TEST_F(WaxMuseumInfoTest, LevelUpIsSentAndReportedWhenTheServerAnswers) {
    ReceiveFigures({Figure(301, 1, 0, 10, true)});
    ASSERT_TRUE(OpenInfo());
    // AddCosts set 500 gold and 50 bond points, so txtCostJinBi shows the bond price and
    // txtCostJiBan the gold price.
    EXPECT_EQ(Text(Path("groupLevel/cost/txtCostJinBi")), "50");
    EXPECT_EQ(Text(Path("groupLevel/cost/txtCostJiBan")), "500");
    Click(Path("groupLevel/btnLevelUp"));
    const auto sent = Sent(263);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["id"], 301);
    // The spend is held as waiting from the tap until the next figure message arrives, which
    // settles it.
    EXPECT_EQ(LaXiangSpendReport::Waiting(), 1u);
    ReceiveFigures({Figure(301, 1, 0, 11, true)});
    EXPECT_EQ(LaXiangSpendReport::Waiting(), 0u);
    EXPECT_EQ(Text(Path("groupLevel/txtLevel")), "Lv.11");
}

TEST_F(WaxMuseumInfoTest, LevelWithoutACostRowIsNotSent) {
    // Level 220 lies beyond the price rows, which end at 199. The tap must log the missing table
    // row and send nothing.
    ReceiveFigures({Figure(301, 12, 0, 220, true)});
    ASSERT_TRUE(OpenInfo());
    Click(Path("groupLevel/btnLevelUp"));
    EXPECT_TRUE(Sent(263).empty());
    EXPECT_TRUE(log.Contains("LaXiangCost"));
}

TEST_F(WaxMuseumInfoTest, OneTapRunsTheBreakThroughChainUntilTheLastStage) {
    // One step before the last stage changes: progress 13 goes to 14, then to stage 15 with
    // progress 0.
    ReceiveFigures({Figure(301, 14, 13, 200, true)});
    Bag(ItemOf(301), 3);
    ASSERT_TRUE(OpenInfo());
    Click(Path("tabs/s1"));
    Click(Path("groupTuPo/btnQiangHua"));
    EXPECT_TRUE(Sent(263).empty()); // the bar animates first
    Animate();
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 2);
    EXPECT_TRUE(game().dataPool->roleVo.ifLianXuUp);
    // The answer to the first step. No second tap follows: the panel animates again and sends the
    // next request by itself.
    ReceiveFigures({Figure(301, 14, 14, 200, true)});
    Bag(ItemOf(301), 2);
    Animate();
    EXPECT_EQ(Sent(263).size(), 2u);
    // Stage 15 is the last, so the chain ends here with a tip and clears its flag, although the
    // bag still holds copies.
    ReceiveFigures({Figure(301, 15, 0, 200, true)});
    Animate();
    EXPECT_EQ(Sent(263).size(), 2u);
    EXPECT_EQ(LastTip(), "蜡像已满阶");
    EXPECT_FALSE(game().dataPool->roleVo.ifLianXuUp);
}

TEST_F(WaxMuseumInfoTest, ATabChangeEndsTheChain) {
    ReceiveFigures({Figure(301, 3, 0, 60, true)});
    Bag(ItemOf(301), 3);
    auto* p = OpenInfo();
    ASSERT_TRUE(p);
    Click(Path("tabs/s1"));
    Click(Path("groupTuPo/btnQiangHua"));
    Animate();
    ASSERT_EQ(Sent(263).size(), 1u);
    p->radioChangeHandler(0); // the step's request is out
    // The answer arrives while the other tab is shown. The record is updated, but no further step
    // may follow.
    ReceiveFigures({Figure(301, 3, 1, 60, true)});
    Animate();
    EXPECT_EQ(Sent(263).size(), 1u);
    p->radioChangeHandler(1);
    // A change while the bar still animates drops that step too, and the button takes taps again.
    Click(Path("groupTuPo/btnQiangHua"));
    // Tab 1 is already the chosen one; choosing it again counts as a change too and drops the
    // pending step.
    p->radioChangeHandler(1);
    Animate();
    EXPECT_EQ(Sent(263).size(), 1u);
    EXPECT_FALSE(game().dataPool->roleVo.ifLianXuUp);
    Click(Path("groupTuPo/btnQiangHua"));
    Animate();
    EXPECT_EQ(Sent(263).size(), 2u);
}

TEST_F(WaxMuseumInfoTest, WithoutARecordEveryButtonAsksForTheFigureAndTheLockHides) {
    // Twelve rebirths are more than the lock needs, so it is the missing record alone that hides
    // it.
    SetZhuanShen(12);
    ASSERT_TRUE(OpenInfo());
    for (const char* b : {"groupLevel/btnLevelUp", "groupTuPo/btnQiangHua", "imgJihuo"}) {
        SCOPED_TRACE(b);
        Click(Path(b));
        EXPECT_EQ(LastTip(), "你还未拥有这个伙伴");
    }
    EXPECT_FALSE(Active(Path("imgSuo")));
    EXPECT_TRUE(Sent(263).empty());
}

TEST_F(WaxMuseumInfoTest, LockShowsAfterEightRebirthsAndTogglesByTheRecord) {
    json locked = Figure(301, 1, 0, 10, true);
    locked["suo"] = true;
    ReceiveFigures({locked});
    SetZhuanShen(7);
    ASSERT_TRUE(OpenInfo());
    EXPECT_FALSE(Active(Path("imgSuo")));
    SetZhuanShen(8);
    // This record has no "suo", so the lock from the first message stays. That is why the tap
    // below unlocks.
    ReceiveFigures({Figure(301, 1, 0, 10, true)});
    ASSERT_TRUE(Active(Path("imgSuo")));
    Click(Path("imgSuo"));
    EXPECT_EQ(LastTip(), "英雄301已解锁。");
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 7);
}

TEST_F(WaxMuseumInfoTest, ActivationNeedsACopy) {
    ReceiveFigures({Figure(301)});
    Bag(ItemOf(301), 1);
    ASSERT_TRUE(OpenInfo());
    // With a copy in the bag the effect group takes the place of imgJihuo and receives the tap
    // that activates the figure.
    EXPECT_TRUE(Active(Path("groupEft")));
    EXPECT_FALSE(Active(Path("imgJihuo")));
    Click(Path("groupEft"));
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 0);
    EXPECT_EQ(Text(Path("groupTuPo/txtNext")), "无");
}

} // namespace
