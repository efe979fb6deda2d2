/*
 * Opens the reward panels with reward lists written as text, then checks their layout, text,
 * timing and hand-over to each other. A list joins entries with "#", each entry being three fields
 * joined with "|", and the panels are driven through the scene's UI manager and a clock moved by
 * hand. The full panel keeps a static queue, so a result opened while another is on show waits
 * until that one is destroyed. Rewards also reach the panels through shared tip data, and the
 * replaceable hooks stand where the panels call out to other screens.
 */
#include "UiFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/panels/PanelLoader.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/rewards/DropItemPanel.h"
#include "ui/rewards/ZuanShiEffect.h"
#include "ui/rewards/GetRewardLightPanel.h"
#include "ui/rewards/GetRewardPanel.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// Joins n entries with "#", putting the separator before every entry but the first. Pieces(2)
// gives "5|4000001|1#5|4000002|1", and Pieces(0) gives an empty list.
std::string Pieces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (s.empty() ? "" : "#") + std::string("5|") + std::to_string(4000001 + i) + "|1";
    return s;
}

class RewardPanelsTest : public UiTest {
protected:
    // The result queue is static and outlives a fixture, so it is emptied here as well as in the
    // destructor; otherwise a result left waiting would show up in the next test. The hero row
    // 20006 is there for the entries of the form "8|20006|1".
    RewardPanelsTest() {
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 20006;
        hero.color = 6;
        GetRewardPanel::ClearQueue();
    }
    ~RewardPanelsTest() override {
        GetRewardPanel::ClearQueue();
    }
    // Gives null when no full panel is open. The pointer is good until that panel is destroyed, so
    // callers fetch it again after each Open.
    GetRewardPanel* Full() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::GetRewardPanel);
        return go ? go->GetComponent<GetRewardPanel>() : nullptr;
    }
    // The function given to the table pool finds nothing for any name, so the hero table filled in
    // by the constructor is the data these tests rely on.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
};

} // namespace

TEST_F(RewardPanelsTest, FullPanelLaysOutRowsOfFour) {
    struct Case {
        int entries;
        size_t rows;
        int banner, bottom, height;
    };
    // Rows hold four entries, so 5 need two rows, 9 need three and 1 needs one, at 110 of height
    // per row. The banner and the bottom group move by equal amounts in opposite directions, but
    // not evenly: 110 for the second row (535 to 645, -30 to -140) and 60 for the third (645 to
    // 705, -140 to -200).
    for (const auto& c : {Case{5, 2, 645, -140, 220}, Case{9, 3, 705, -200, 330}, Case{1, 1, 535, -30, 110}}) {
        GetRewardPanel::Open(Pieces(c.entries));
        GetRewardPanel* p = Full();
        ASSERT_TRUE(p) << c.entries;
        EXPECT_EQ(p->bars.size(), c.rows);
        EXPECT_EQ(p->imgZhanDouShengLi.Get()->height(), c.banner);
        EXPECT_EQ(p->groupBtm.Get()->localPosition().y, c.bottom);
        EXPECT_EQ(p->rewardGroup.Get()->height(), c.height);
        // The dark backing frames every row, its icons and names.
        const plat::Rect frame = p->bg.Get()->WorldRect();
        // A row reaches from 50 above its own position to 75 below it, and the frame has to cover
        // that span for the first and last rows too.
        for (const auto& bar : p->bars) {
            const float y = bar->gameObject()->WorldPosition().y;
            EXPECT_GE(frame.yMax(), y + 50) << c.entries;
            EXPECT_LE(frame.y, y - 75) << c.entries;
        }
        // The panel must be gone before the next case, since Open while one is showing would queue
        // the list instead of drawing it.
        ui->Destroy(PANEL_ID::GetRewardPanel);
        AdvanceTime(1);
    }
}

TEST_F(RewardPanelsTest, HomeExperienceLineAndQueuedSecondResult) {
    GetRewardPanel::Open("5|4000001|2#1|0|100");
    GetRewardPanel* p = Full();
    ASSERT_TRUE(p);
    // The number on an icon is the third field of its entry, here the 2 of "5|4000001|2".
    EXPECT_EQ(p->bars[0].Get()->items[0].Get()->txtNum.Get()->text(), "2");
    nlohmann::json msg = {{"a", 26}, {"b", 3}, {"c", "120"}, {"d", 0}};
    // The event carries a pointer to the message, not a copy, and the cast to a const pointer
    // fixes the type stored in the parameter. The message has to stay alive until CallEvent
    // returns.
    events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(static_cast<const nlohmann::json*>(&msg)));
    EXPECT_EQ(p->txtJiaYuanJingYan.Get()->text(), "家园经验120");

    // The first panel is still open, so this list waits in the queue. Destroying that panel and
    // letting time pass opens a new one with the waiting list and empties the queue.
    GetRewardPanel::Open("3|0|7");
    EXPECT_EQ(GetRewardPanel::QueuedCount(), 1u);
    ui->Destroy(PANEL_ID::GetRewardPanel);
    AdvanceTime(1);
    ASSERT_TRUE(Full());
    EXPECT_EQ(Full()->dropReward, "3|0|7");
    EXPECT_EQ(GetRewardPanel::QueuedCount(), 0u);
}

// A screen that opens the panel by its id gets the last result's rewards; a list handed to Open
// is drawn in their place, once, so the quiz-box line it takes is not lost to a second draw.
TEST_F(RewardPanelsTest, OpenedByItsIdThePanelShowsTheLastResult) {
    int boxesTaken = 0;
    // Hands out three boxes on the first call and none afterwards. If the panel drew twice, the
    // second draw would get a count of 0 and the line about the boxes would be lost.
    RewardHooks::hooks.takeDatiBox = [&] { return ++boxesTaken == 1 ? std::pair{4400001, 3} : std::pair{0, 0}; };
    // Opening by id passes no list, so the panel takes it from this field of the shared tip data.
    pool.tipData.param2 = Pieces(5);
    ui->Create(PANEL_ID::GetRewardPanel);
    GetRewardPanel* p = Full();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dropReward, Pieces(5));
    EXPECT_EQ(p->rewardNum, 5);
    EXPECT_EQ(p->bars.size(), 2u);
    EXPECT_EQ(p->rewardGroup.Get()->height(), 220);
    EXPECT_TRUE(p->txtItemNum.Get()->gameObject()->activeSelf());
    EXPECT_EQ(p->txtItemNum.Get()->text(), "您开启了3个答题金箱子");
    ui->Destroy(PANEL_ID::GetRewardPanel);
    AdvanceTime(1);

    // Starting the count again lets the hook hand out boxes once more. The tip data still holds
    // five pieces, so a single bar and the list "3|0|7" show that the list given to Open wins.
    boxesTaken = 0;
    GetRewardPanel::Open("3|0|7");
    p = Full();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dropReward, "3|0|7");
    EXPECT_EQ(p->bars.size(), 1u);
    EXPECT_EQ(boxesTaken, 1);
    EXPECT_TRUE(p->txtItemNum.Get()->gameObject()->activeSelf());
}

TEST_F(RewardPanelsTest, LightPanelFliesAndCloses) {
    plat::GameObject* go = ui->Create(PANEL_ID::GetRewardLightPanel);
    auto* light = go ? go->GetComponent<GetRewardLightPanel>() : nullptr;
    ASSERT_TRUE(light);
    light->Create(Pieces(6));
    EXPECT_EQ(light->rows.size(), 2u);
    EXPECT_EQ(light->rewardGroup.Get()->height(), 240);
    // After 0.35 seconds the rows have been taken off the panel and the flight is on show in a
    // panel of its own. The later wait covers the rest of the closing.
    AdvanceTime(0.35);
    EXPECT_TRUE(light->rows.empty());
    EXPECT_TRUE(ui->HadOpenPanel(3014));
    AdvanceTime(1.7);
    EXPECT_FALSE(ui->HadOpenPanel(2008));
}

TEST_F(RewardPanelsTest, ShopTopHeroGoesToTheFirstObtainDisplay) {
    int shown = 0;
    RewardHooks::hooks.showGetHero = [&](int id) { shown = id; };
    // With this request id, a list made of one hero entry goes to the hero display and the light
    // panel closes at once. The second half adds another entry to the same hero: the hook is not
    // called and the light panel stays open.
    pool.tipData.requestId = 32;
    plat::GameObject* go = ui->Create(PANEL_ID::GetRewardLightPanel);
    go->GetComponent<GetRewardLightPanel>()->Create("8|20006|1");
    EXPECT_EQ(shown, 20006);
    EXPECT_FALSE(ui->HadOpenPanel(2008));
    AdvanceTime(1);
    shown = 0;
    go = ui->Create(PANEL_ID::GetRewardLightPanel);
    go->GetComponent<GetRewardLightPanel>()->Create("8|20006|1#1|0|5");
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(ui->HadOpenPanel(2008));
}

TEST_F(RewardPanelsTest, DropItemPanelShowsEveryEntryInTurn) {
    // Entries whose middle field is 0 come out with the negated first field in its place, so
    // "3|0|6" is shown as "3|-3|6".
    GetRewardTips::ShowTips("1|0|5#3|0|6#19|0|7", true);
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::DropItemPanel);
    ASSERT_TRUE(go);
    auto* panel = go->GetComponent<DropItemPanel>();
    std::vector<std::string> seen{panel->param};
    // The limit of 300 frames ends the loop even if the panel stays open. The panel is looked up
    // again after Step because that frame may have closed it, and its parameter can be read only
    // while it exists.
    for (int i = 0; i < 300 && ui->HadOpenPanel(1006); ++i) {
        Step();
        if (ui->HadOpenPanel(1006) && panel->param != seen.back()) seen.push_back(panel->param);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1|-1|5", "3|-3|6", "19|-19|7"}));
    EXPECT_FALSE(ui->HadOpenPanel(1006));
}

TEST_F(RewardPanelsTest, FlightsAskedBeforeTheFlyPanelStartsPlayInOrder) {
    plat::GameObject* go = ui->Create(PANEL_ID::DropItemFlyPanel);
    ASSERT_TRUE(go);
    auto* fly = go->GetComponent<DropItemFlyPanel>();
    // Before its first frame the panel just stores the requests in drops. The first Step starts
    // it, empties that list and creates one effect per request, in the order they were asked for.
    fly->Create("3|0|60", {0, 0, 0}, {});
    fly->Create("19|0|5", {0, 0, 0}, {});
    EXPECT_EQ(fly->drops, (std::vector<std::string>{"3|0|60", "19|0|5"}));
    Step();
    EXPECT_TRUE(fly->ifStarted);
    EXPECT_TRUE(fly->drops.empty());
    plat::GameObject* holder = fly->tsEft.Get();
    ASSERT_EQ(holder->childCount(), 2u);
    EXPECT_EQ(holder->GetChild(0)->name(), "ZuanShiEft");
    EXPECT_EQ(holder->GetChild(1)->name(), "XueJingEft");
    // The currency icons start 40 right of and 40 below the given point.
    auto* eft = holder->GetChild(0)->GetComponent<ZuanShiEffect>();
    EXPECT_EQ(eft->from, (plat::Vec3{40, -40, 0}));
    AdvanceTime(2.5);
    EXPECT_FALSE(ui->HadOpenPanel(3014));
}
