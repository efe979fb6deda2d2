/*
 * Tests the finals board under a clock the tests set themselves: bout messages go in through
 * Receive, Now moves the time, and a frame lets the board react. Rows, buttons and countdowns
 * follow from the bout data and that clock, and so do the polls for undecided bouts. The current
 * season is played live, whereas the previous one is rebuilt from a stored record and offers
 * replays only. The best scorer panel is filled directly from a role object.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFinalsFixture.h"
#include "platform/widgets/UISprite.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {
// Looks at the object's own active flag and not at its parents; null counts as hidden.
bool Shown(const plat::GameObject* go) { return go && go->activeSelf(); }
} // namespace

TEST_F(PlaneWarFinalsTest, TheBoardOpensOnTheRunningEveningAndListsItsBoutsHighestFirst) {
    struct Case {
        int day, tab;
        std::vector<int32_t> rows;
    } cases[] = {
        {23, 4, {15, 14, 13, 12, 11}},
        {19, 1, {32, 31, 30, 29, 28, 27}},
        {26, 1, {32, 31, 30, 29, 28, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Receive(Data(c.day, true));
        WeiMianZhanJueZhanPanel* board = OpenBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->nowIndex, c.tab);
        EXPECT_EQ(board->selectGroup->nowSelect, c.tab);
        std::vector<json> shuffled;
        for (int r = 1; r <= 32; ++r) shuffled.push_back(Bout(r));
        // Puts ranks 4 and 31 out of order, so the descending rows must come from the board's
        // sorting. All 32 bouts are sent, which also makes the board pick out those of its own
        // evening.
        std::swap(shuffled[3], shuffled[30]);
        Receive(Bouts(shuffled));
        EXPECT_EQ(Rows(board), c.rows);
        ui->Destroy(PANEL_ID::WeiMianZhanJueZhanPanel);
        Frame();
    }
    // The requests of all three cases have piled up here, so index 0 is the one from the first
    // opening.
    const auto opening = Sent(301);
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening[0]["operate"], 3);
    EXPECT_FALSE(Sent(303).empty());
    EXPECT_EQ(Sent(300)[0]["operate"], 4);
}

TEST_F(PlaneWarFinalsTest, UndecidedBoutsArePolledFromASecondAfterTheirStartUntilDecided) {
    WeiMianZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    // 26 starts at 20:00, 25 (a bye) at 20:20, 24 (decided) at 20:40, 21 at 21:40.
    Receive(Bouts({Bout(26), Bout(25, "a", ""), Decided(24), Bout(21)}));
    session().ClearRequests();
    const int64_t t = Evening2();
    // Bout 26 is due one second after its start: 900 ms is too early and 1001 asks. The next poll
    // follows five seconds after the last, so 5900 stays quiet and 6001 asks again.
    Now(t + 900);
    Frame();
    EXPECT_TRUE(Polls().empty()) << "not before a second has passed";
    Now(t + 1001);
    Frame();
    EXPECT_EQ(Polls(), (std::vector<int32_t>{26}));
    Now(t + 5900);
    Frame();
    EXPECT_EQ(Polls().size(), 1u);
    Now(t + 6001);
    Frame();
    EXPECT_EQ(Polls(), (std::vector<int32_t>{26, 26}));
    Receive(Bouts({Decided(26)}, 2));
    session().ClearRequests();
    // By 21:30 bouts 26, 25 and 24 have all passed their start, so it is the results and the bye
    // that keep them quiet, while 21 still has ten minutes to go.
    Now(Beijing(2024, 3, 21, 21, 30));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(Polls().empty()) << "decided, bye and not yet started bouts are never asked for";
}

TEST_F(PlaneWarFinalsTest, ABoutAlreadyRunningWhenFirstDrawnIsPolledAtOnceThenEveryFiveSeconds) {
    Receive(Bouts({Bout(26)}));
    const int64_t t = Evening2() + 10 * 60 * 1000;
    // The clock is set before the board opens, so the first draw already finds bout 26 ten minutes
    // in. The poll goes out with the opening, without a further frame.
    Now(t);
    session().ClearRequests();
    ASSERT_TRUE(OpenBoard());
    EXPECT_EQ(Polls(), (std::vector<int32_t>{26}));
    Now(t + 4000);
    Frame();
    EXPECT_EQ(Polls().size(), 1u) << "once, not every frame";
    Now(t + 5100);
    Frame();
    EXPECT_EQ(Polls().size(), 2u);
}

TEST_F(PlaneWarFinalsTest, RowsShowFlagsByesSupportAndCountdownByTheClock) {
    Receive(Data(21, true));
    WeiMianZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    json staked = Bout(25);
    // A stake on the second side is enough to change the support button's sprite and remove the
    // dot for this bout.
    staked["ya2"] = 20;
    Receive(Bouts({Bout(26), staked, Bout(22, "", "b"), Decided(21, "b")}));
    Frame();
    WeiMianZhanJueZhanBar* open = Bar(board, 26);
    WeiMianZhanJueZhanBar* bye = Bar(board, 22);
    WeiMianZhanJueZhanBar* done = Bar(board, 21);
    ASSERT_TRUE(open && bye && done && Bar(board, 25));
    EXPECT_TRUE(Shown(open->btnZhiChi->gameObject()));
    EXPECT_EQ(open->btnZhiChi->spriteName(), "btn_zhichi");
    EXPECT_EQ(Bar(board, 25)->btnZhiChi->spriteName(), "btn_yixiazhu");
    EXPECT_TRUE(Shown(open->dianzanPoint.Get()));
    EXPECT_FALSE(Shown(Bar(board, 25)->dianzanPoint.Get())) << "a stake takes the dot away";
    // The first side has no player, so its bye mark shows and its icon is hidden, while the second
    // side is drawn as usual.
    EXPECT_TRUE(Shown(bye->objLunKong1.Get()));
    EXPECT_FALSE(Shown(bye->icon1->gameObject()));
    EXPECT_FALSE(Shown(bye->objLunKong2.Get()));
    EXPECT_TRUE(Shown(done->imgFlag1->gameObject()));
    // Side b won, so the second flag is img_sheng and the first img_fu.
    EXPECT_EQ(done->imgFlag1->spriteName(), "img_fu");
    EXPECT_EQ(done->imgFlag2->spriteName(), "img_sheng");
    EXPECT_FALSE(Shown(open->txtCountDown->gameObject())) << "the countdown starts with the evening";

    // Evening 1 has six bouts: its last (27) starts 100 minutes after the evening.
    board->OnChangeDay(1);
    Receive(Bouts({Bout(27), Bout(32, "a", "")}));
    // Half a second into the evening 5,999,500 ms of the 100 minutes are left. The fraction is
    // dropped, which gives 99:59 and not 100:00.
    Now(Beijing(2024, 3, 20, 20) + 500);
    Frame();
    WeiMianZhanJueZhanBar* last = Bar(board, 27);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->txtCountDown->text(), "99:59");
    EXPECT_EQ(WeiMianZhanJueZhanBar::CountDown(5999000), "99:59");
    EXPECT_TRUE(Shown(last->btnZhiChi->gameObject())) << "shown until the bout starts; the popup refuses the bet";
    EXPECT_FALSE(Shown(last->dianzanPoint.Get())) << "bets closed at the evening's start";
    Now(Beijing(2024, 3, 20, 23));
    Receive(Bouts({Decided(27), Bout(32, "a", "")}));
    EXPECT_TRUE(Shown(Bar(board, 27)->btnVideo.Get()));
    EXPECT_FALSE(Shown(Bar(board, 32)->btnVideo.Get())) << "a bye never has a replay";
    session().ClearRequests();
    // A replay of the current season is asked for with message 301, operate 2 and the bout's rank.
    Click(Bar(board, 27)->btnVideo.Get());
    ASSERT_EQ(Sent(301).size(), 1u);
    EXPECT_EQ(Sent(301)[0]["operate"], 2);
    EXPECT_EQ(Sent(301)[0]["rank"], 27);
}

TEST_F(PlaneWarFinalsTest, LastSeasonIsRebuiltFromTheHallOfFameAndOnlyReplays) {
    WeiMianZhanJueZhanPanel* board = OpenBoard(false);
    ASSERT_TRUE(board);
    ASSERT_EQ(Sent(307).size(), 1u);
    EXPECT_EQ(Sent(307)[0]["operate"], 1);
    EXPECT_EQ(Sent(307)[0]["index"], 1) << "the season before the current (2)";
    EXPECT_TRUE(Sent(301).empty());
    // The rows come from this record alone, as no 301 was sent for the old season.
    Receive(Record(1, {27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(Rows(board), (std::vector<int32_t>{32, 31, 30, 29, 28, 27}));
    EXPECT_EQ(board->txtJiFen1->text(), "7");
    session().ClearRequests();
    // This time lies within a live evening, so the missing countdown and polls are due to the old
    // season and not to the hour.
    Now(Beijing(2024, 3, 21, 21));
    for (int32_t r = 27; r <= 32; ++r) {
        WeiMianZhanJueZhanBar* bar = Bar(board, r);
        ASSERT_TRUE(bar);
        EXPECT_FALSE(Shown(bar->btnZhiChi->gameObject()));
        EXPECT_TRUE(Shown(bar->btnVideo.Get()));
    }
    Frame();
    EXPECT_FALSE(Shown(Bar(board, 27)->txtCountDown->gameObject()));
    EXPECT_TRUE(Polls().empty());
    // Old replays go through 307 and carry the season index besides the rank, because the rank
    // alone would not say which season is meant.
    Click(Bar(board, 30)->btnVideo.Get());
    ASSERT_EQ(Sent(307).size(), 1u);
    EXPECT_EQ(Sent(307)[0]["operate"], 2);
    EXPECT_EQ(Sent(307)[0]["index"], 1);
    EXPECT_EQ(Sent(307)[0]["rank"], 30);
}

TEST_F(PlaneWarFinalsTest, TheBestScorerShowsTheChallengeOfThePlayersPlane) {
    auto role = std::make_shared<WeiMianZhanRoleVo>();
    role->roleNameZuiJia = "最佳者";
    role->jifenZuiJia = 88;
    // The three lists run in parallel by slot: slot 0 gets star 5 and grade 3, and the hero value
    // 0 in slot 1 stands for an empty place.
    role->dw1ZuiJia = {1, 0};
    role->dwx1ZuiJia = {5, 0};
    role->dwj1ZuiJia = {3, 0};
    // The same role is shown for both planes, so a change of title can only come from the plane in
    // the received data.
    for (const auto& [plane, title] : std::vector<std::pair<int, std::string>>{{1, "天启最佳"}, {2, "费伦最佳"}}) {
        Receive(Data(21, true, {{"k", plane}}));
        auto* best = Open<WeiMianZhanZuiJiaPanel>(PANEL_ID::WeiMianZhanZuiJiaPanel);
        ASSERT_TRUE(best);
        best->Create(role);
        EXPECT_EQ(best->txtTitle->text(), title);
        EXPECT_EQ(best->txtJiFen->text(), "88");
        HeroIcon* first = best->heros1[0].Get();
        ASSERT_TRUE(first && first->simpleVo);
        EXPECT_EQ(first->simpleVo->star, 5);
        EXPECT_EQ(first->simpleVo->pinjie, 3);
        EXPECT_FALSE(best->heros1[1]->gameObject()->activeSelf()) << "an empty slot";
        ui->Destroy(PANEL_ID::WeiMianZhanZuiJiaPanel);
        Frame();
    }
}
