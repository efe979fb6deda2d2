/*
 * Checks the battle-day screens of the camp war: the map where a player picks a road, the hub with
 * its two doors, and the ranking board. Table tests call the panels' static helpers directly. The
 * others feed server answers through Receive, open a panel, move the clock with Now, then read
 * labels and visibility by object path, or the requests the game sent. A later Receive redraws a
 * panel that is already open, so the order of these steps matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanMainPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiPanel.h"
#include "hero/view/HeroIcon.h"
#include "hero/model/SimpleHeroVo.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanRankBar.h"
#include "pvp/campwar/panels/ZhenYingZhanRankPanel.h"
#include "shop/ranking/RankModel.h"

using nlohmann::json;

namespace {

using Cell = ZhenYingZhanZhunBeiJuDianCell;
constexpr const char* kMap = "UIRoot/Center/ZhenYingZhanZhunBeiPanel/Window/";
constexpr const char* kHub = "UIRoot/Center/ZhenYingZhanHuiZhanMainPanel/";

// Starts each test one hour before the fighting of day 2, while preparation is still open. A test
// that needs the fighting phase moves the clock past kTarget itself.
class CampWarDayTest : public CampWarTest {
protected:
    // Day 2 starts fighting at 19:55 UTC+8, this far from the war's start.
    static constexpr int64_t kTarget = kStart + 158100000;

    CampWarDayTest() {
        StubPanel(1127);
        StubPanel(1128);
        Now(kTarget - 3600000);
    }
    // Signed up in camp 0 (the war's first camp), no road yet.
    static json Day2(const json& edit = json::object()) {
        // With these counts the map shows 33% for our road 1, f over d being 1 of 3, and 50% for
        // the enemy's, h over e being 2 of 4.
        json e = {{"a1", true}, {"b1", 0}, {"d", 3}, {"e", 4}, {"f", 1}, {"h", 2}};
        // An edit wins over the defaults and may add keys, so a test states only what differs.
        for (auto it = edit.begin(); it != edit.end(); ++it) e[it.key()] = it.value();
        return War(2, e);
    }
    // The digits after c are road and side, the last number is the stronghold's index: CellPath(2,
    // 1, 0) ends in pn/c21_0/. Side 1 is the player's camp, side 2 the enemy.
    std::string CellPath(int road, int side, int d) {
        return std::string(kMap) + "pn/c" + std::to_string(road) + std::to_string(side) + "_" + std::to_string(d) + "/";
    }
    void ClickPath(const std::string& path) { Click(Find(path)); }
};

// Both camps get the same counts but on different roads, so the two calls also prove that Share
// picks its counter by camp id and road. 2 of 3 gives 66%, not 67%; 51 of 101 is 50.49 and gives
// 50%; an empty camp gives 0% instead of dividing by zero.
TEST_F(CampWarDayTest, RoadShareRoundsDownInSinglePrecision) {
    struct Case {
        int total, onRoad;
        const char* text;
    };
    for (const Case& c : {Case{3, 1, "33%"}, Case{3, 2, "66%"}, Case{101, 51, "50%"}, Case{100, 51, "51%"}, Case{0, 0, "0%"}}) {
        ZhenYingData d;
        d.camp1 = 0;
        d.camp2 = 3;
        d.camp1Num = c.total;
        d.camp1Road2Num = c.onRoad;
        d.camp2Num = c.total;
        d.camp2Road1Num = c.onRoad;
        EXPECT_EQ(Cell::Share(d, 0, 2), c.text) << c.onRoad << "/" << c.total;
        EXPECT_EQ(Cell::Share(d, 3, 1), c.text) << c.onRoad << "/" << c.total;
    }
    ZhenYingData d;
    EXPECT_EQ(Cell::Share(d, 5, 1), "") << "a camp outside the war keeps its label";
}

// The state comes from comparing a stronghold's index with the enemy's wins: below gives 2
// (taken), equal gives 1 (next to fall), above gives 3 (not reached yet). One win therefore reads
// 2, 1, 3. Wins past the last index, such as 5, leave all three at 2.
TEST_F(CampWarDayTest, EnemyWinsTakeStrongholdsInOrder) {
    struct Case {
        int wins, states[3];
    };
    for (const Case& c : {Case{0, {1, 3, 3}}, Case{1, {2, 1, 3}}, Case{3, {2, 2, 2}}, Case{5, {2, 2, 2}}})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell::State(i, c.wins), c.states[i]) << c.wins << " wins, index " << i;
}

// Rank 32 is still shown as a number, 33 falls into the top-100 label, 101 and 300 into the
// top-300 label, while 301 and 0 count as unranked. Without a sign-up the rank is ignored, so even
// 5 reads as unranked.
TEST_F(CampWarDayTest, RankLabelBands) {
    struct Case {
        bool baoming;
        int rank;
        const char* text;
    };
    for (const Case& c : {Case{true, 32, "32"}, Case{true, 33, "前100"}, Case{true, 101, "前300"}, Case{true, 300, "前300"},
                          Case{true, 301, "未上榜"}, Case{true, 0, "未上榜"}, Case{false, 5, "未上榜"}})
        EXPECT_EQ(ZhenYingZhanHuiZhanMainPanel::RankText(c.baoming, c.rank), c.text) << c.rank;
}

// Camps 0, 3, 1 and 4 become 1, 2, 3 and 4 in the layout name, and the order of the pair is kept,
// so swapping the camps swaps the layout. Pairs without a layout of their own, such as 2 and 3 or
// a camp against itself, fall back to group1_2.
TEST_F(CampWarDayTest, LayoutFollowsTheOrderedCampPair) {
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(0, 3), "group1_2");
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(3, 0), "group2_1");
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(1, 4), "group3_4");
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(4, 1), "group4_3");
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(2, 3), "group1_2") << "another race";
    EXPECT_EQ(ZhenYingZhanZhunBeiPanel::LayoutName(0, 0), "group1_2");
}

TEST_F(CampWarDayTest, MapDrawsSharesWinsAndDeployButtons) {
    // the enemy (camp 3) has won road 1 three times: nothing of ours left to defend there
    Receive(Day2({{"s", {3, 3, 3}}, {"t", {0}}}));
    Open<ZhenYingZhanZhunBeiPanel>(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    ASSERT_EQ(Sent(293).size(), 1u);
    EXPECT_EQ(Sent(293)[0]["operate"], 5);
    // s and t hold the winners' camp ids for roads 1 and 2. The flags add them up per camp: one
    // win for camp 0, three for camp 3.
    EXPECT_EQ(Text(std::string(kMap) + "topLayer/top/flags/groupFlag0/txtWinNum0"), "1");
    EXPECT_EQ(Text(std::string(kMap) + "topLayer/top/flags/groupFlag1/txtWinNum1"), "3");
    EXPECT_EQ(Text(CellPath(1, 1, 0) + "txtPercent"), "33%");
    EXPECT_EQ(Text(CellPath(2, 1, 0) + "txtPercent"), "0%");
    EXPECT_EQ(Text(CellPath(1, 2, 0) + "txtPercent"), "50%");
    // Three enemy wins put all our road 1 cells in state 2, which shows objXX and no deploy
    // button. Road 2 has no enemy win, so only its index 0 is in state 1 and offers the button.
    for (int d = 0; d < 3; ++d) {
        EXPECT_FALSE(Active(CellPath(1, 1, d) + "btnBuShu")) << d;
        EXPECT_TRUE(Active(CellPath(1, 1, d) + "objXX")) << d;
        EXPECT_FALSE(Active(CellPath(1, 2, d) + "btnBuShu")) << "enemy cells never deploy";
        EXPECT_TRUE(Active(CellPath(2, 1, d) + "objJianTou")) << "no road yet";
    }
    EXPECT_TRUE(Active(CellPath(2, 1, 0) + "btnBuShu"));
    EXPECT_FALSE(Active(CellPath(2, 1, 1) + "btnBuShu"));
    EXPECT_TRUE(Active(std::string(kMap) + "pn/group1_2"));
    EXPECT_FALSE(Active(std::string(kMap) + "pn/group2_1"));
}

TEST_F(CampWarDayTest, DeployAsksThenSendsTheRoadAndRefusesOnlyExactHalf) {
    Receive(Day2({{"e", 101}, {"d", 101}, {"f", 51}}));
    Open<ZhenYingZhanZhunBeiPanel>(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    ui->PressConfirmCancel(); // the road notice
    ASSERT_EQ(Text(CellPath(1, 1, 0) + "txtPercent"), "50%");
    // The full-road check goes by the rounded share: 51 of 101 reads 50%, so the click yields only
    // the tip, and the request count stays at the one sent on opening.
    ClickPath(CellPath(1, 1, 0) + "btnBuShu");
    EXPECT_EQ(LastTip(), "当前路线人数已满");
    EXPECT_EQ(Sent(293).size(), 1u);

    ClickPath(CellPath(2, 1, 0) + "btnBuShu");
    ASSERT_EQ(ui->confirms.back().text, "是否选择该线路？");
    ui->PressOK();
    ASSERT_EQ(Sent(293).size(), 2u);
    EXPECT_EQ(Sent(293)[1]["operate"], 7);
    EXPECT_EQ(Sent(293)[1]["rank"], 2);

    Receive(Day2({{"c1", 2}}));
    EXPECT_FALSE(Active(CellPath(2, 1, 0) + "objJianTou"));
    ClickPath(CellPath(2, 1, 0) + "btnBuShu");
    EXPECT_EQ(LastTip(), "你已选择线路");
}

// The panel is destroyed and opened again, so whatever keeps the notice from returning must
// outlive the panel object. The count goes by text because other confirms land in the same list.
TEST_F(CampWarDayTest, RoadNoticeShowsOncePerDay) {
    const std::string notice = "未选路的玩家将在会战开始后自动分配，最终每条战线都将容纳50%人数";
    const auto count = [&] {
        return std::count_if(ui->confirms.begin(), ui->confirms.end(), [&](const auto& c) { return c.text == notice; });
    };
    Receive(Day2());
    Open<ZhenYingZhanZhunBeiPanel>(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    EXPECT_EQ(count(), 1);
    ui->PressConfirmCancel();
    ui->Destroy(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    Step();
    Open<ZhenYingZhanZhunBeiPanel>(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    EXPECT_EQ(count(), 1);
}

TEST_F(CampWarDayTest, MapCountdownHandsOverToTheLiveBoard) {
    Receive(Day2());
    Now(kTarget - 5000);
    Open<ZhenYingZhanZhunBeiPanel>(PANEL_ID::ZhenYingZhanZhunBeiPanel);
    EXPECT_EQ(Text(std::string(kMap) + "topLayer/top/txtTime"), "0:00:04"); // the opening frames have run
    // One millisecond past the start is enough: within two steps the map asks for panel 1128 and
    // closes itself.
    Now(kTarget + 1);
    Step();
    Step();
    EXPECT_TRUE(ui->Asked(1128));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanZhunBeiPanel));
}

// The two doors open in turn. Before kTarget the preparation door leads to panel 1126 and the
// start door gives a tip; afterwards the roles swap. The dot on the preparation door stays until
// c1 names a road.
TEST_F(CampWarDayTest, HubDoorsFollowTheStartTime) {
    Receive(Day2());
    Open<ZhenYingZhanHuiZhanMainPanel>(PANEL_ID::ZhenYingZhanHuiZhanMainPanel);
    bool askedLog = false;
    for (const auto& s : Sent(293)) askedLog |= s["operate"] == 9;
    EXPECT_TRUE(askedLog);
    EXPECT_TRUE(Active(std::string(kHub) + "base2/doors/btnZhunBei/zhunbeiPoint"));
    EXPECT_EQ(Text(std::string(kHub) + "base/top/txtRank"), "未上榜");
    ClickPath(std::string(kHub) + "base2/doors/btnStart");
    EXPECT_EQ(LastTip(), "会战未开始");
    ClickPath(std::string(kHub) + "base2/doors/btnZhunBei");
    EXPECT_TRUE(ui->Asked(1126));

    Receive(Day2({{"c1", 1}}));
    EXPECT_FALSE(Active(std::string(kHub) + "base2/doors/btnZhunBei/zhunbeiPoint"));
    Now(kTarget + 1000);
    ClickPath(std::string(kHub) + "base2/doors/btnZhunBei");
    EXPECT_EQ(LastTip(), "会战期间每日0-20点为准备时间");
    ClickPath(std::string(kHub) + "base2/doors/btnStart");
    EXPECT_TRUE(ui->Asked(1128));
}

TEST_F(CampWarDayTest, HubRankReadsTheCampWarBoard) {
    Receive(Day2());
    Open<ZhenYingZhanHuiZhanMainPanel>(PANEL_ID::ZhenYingZhanHuiZhanMainPanel);
    auto ranks = MakeOwnedService<RankModel>();
    ranks->meRank = std::make_shared<RankVo>();
    ranks->meRank->rank = 33;
    // The model is in the pool before the answer arrives, because the hub redraws its label on
    // that answer and needs the rank by then. 33 falls into the top-100 band.
    game().dataPool->rankModel = std::move(ranks);
    Receive(json{{"pd", Opcodes::RESPONSE_RANK}, {"meRank", {{"rank", 33}}}, {"roleList", json::array()}});
    EXPECT_EQ(Text(std::string(kHub) + "base/top/txtRank"), "前100");
}

} // namespace

namespace {

constexpr const char* kRank = "UIRoot/Center/ZhenYingZhanRankPanel/Window/";

TEST_F(CampWarDayTest, RankingDrawsRowsSquadsAndOneMarkedRow) {
    game().dataPool->rankModel = MakeOwnedService<RankModel>();
    Open<ZhenYingZhanRankPanel>(PANEL_ID::ZhenYingZhanRankPanel);
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(Sent(20)[0]["rankId"], 9);
    const json hero = {{"templateId", 10001}, {"star", 5}};
    const json board = {{"pd", Opcodes::RESPONSE_RANK}, {"rankType", 1},
                        {"meRank", {{"rank", 0}, {"roleName", "me"}, {"jifen", 7}}},
                        {"roleList",
                         {{{"rank", 1}, {"roleName", "a"}, {"jifen", 90}, {"duiwu1", {hero, hero}}},
                          {{"rank", 2}, {"roleName", "b"}, {"jifen", 80}}}}};
    game().dataPool->rankModel->Update(board); // the ranking feature's route is not in this binary
    Receive(board);
    Step(); // the new rows start
    const std::string me = std::string(kRank) + "rankingZhenYingMe/";
    EXPECT_TRUE(Active(me + "txtWeiShangBang"));
    EXPECT_FALSE(Active(me + "txtRank"));
    EXPECT_EQ(Text(me + "txtZhanLi"), "7");
    const auto bars = Find(std::string(kRank) + "barScroller/Anchor")->GetComponentsInChildren<ZhenYingZhanRankBar>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->txtRank->text(), "1");
    // a short squad: its places past the last hero show the empty icon, still visible
    ZhenYingZhanRankBar* first = bars[0];
    ASSERT_EQ(first->heroIcons.size(), 6u);
    EXPECT_TRUE(first->heroIcons[1]->simpleVo);
    EXPECT_EQ(first->heroIcons[1]->simpleVo->star, 0);
    EXPECT_FALSE(first->heroIcons[2]->simpleVo);
    EXPECT_TRUE(first->heroIcons[2]->gameObject()->activeSelf());

    Click(bars[0]->gameObject());
    EXPECT_TRUE(bars[0]->btnInfo->activeSelf());
    Click(bars[1]->gameObject());
    EXPECT_TRUE(bars[1]->btnInfo->activeSelf());
    EXPECT_FALSE(bars[0]->btnInfo->activeSelf());

    // The own fixed row sits outside the list and shares its one mark, both ways.
    auto* mine = Find(std::string(kRank) + "rankingZhenYingMe")->GetComponent<ZhenYingZhanRankBar>();
    ASSERT_TRUE(mine);
    Click(mine->gameObject());
    EXPECT_TRUE(mine->btnInfo->activeSelf());
    EXPECT_FALSE(bars[1]->btnInfo->activeSelf());
    int rowClicks = 0;
    // The callback captures a local by reference, so it has to leave the shared EventCenter before
    // the test ends. The click lands on an empty hero place, yet still counts as one row click and
    // takes the mark from the own row.
    const auto count = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++rowClicks; });
    EventCenter::instance->AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, count);
    Click(bars[0]->heroIcons[2]->gameObject());
    EventCenter::instance->RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, count);
    EXPECT_EQ(rowClicks, 1) << "an icon's click is the row's click too";
    EXPECT_FALSE(mine->btnInfo->activeSelf());
}

} // namespace
