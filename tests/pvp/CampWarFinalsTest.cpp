/*
 * Checks the finals of the camp war: the bout schedule, the hub, the board of bouts with its
 * polling and countdowns, the betting popup, the winnings mails and the replays. The fixture loads
 * a stake table and war data for day 6, and its helpers build the server's answers. A test sets
 * the clock, receives bouts, runs frames, then reads the widgets or the requests sent. Requests
 * are cleared before an action whose own requests are to be counted.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "CampWarFixture.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "core/DataPool.h"
#include "core/MobileMessageTool.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UISprite.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanBar.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoBar.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "shop/store/ShopDataVo.h"
#include "social/mail/EmailVo.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {

constexpr int64_t kHour = 3600000, kMinute = 60000;

// The finals of a war started at kStart: bouts 25 to 41 stake blood essence, the others
// diamonds, both at 50, 100 and 150. The player, "我", is signed up.
class CampWarFinalsTest : public CampWarTest {
protected:
    CampWarFinalsTest() {
        game().dataPool->roleVo.roleName = "我";
        tables.staticZhenYingZhanYaZhuPool = std::make_unique<StaticZhenYingZhanYaZhuPool>();
        for (int r = 1; r <= 41; ++r) {
            StaticZhenYingZhanYaZhuVo& row = tables.staticZhenYingZhanYaZhuPool->datapool.emplace_back();
            row.rank = r;
            row.yaZhuType = r >= 25 ? 19 : 3;
            row.price1 = 50;
            row.price2 = 100;
            row.price3 = 150;
        }
        // the videos replay in the shared battle view
        RegisterBattleFeature(FeaturePhase::Components);
        StubPanel(1127);
        StubPanel(1134);
        Receive(Finals(6));
        // lastChoose is static and outlives the popups, so a stake picked in one test would
        // otherwise be preselected in the next.
        ZhenYingZhanYaZhuPanel::lastChoose = 0;
    }

    // The war data of a signed-up player of camp 0 (the war's first camp) on `day`.
    static json Finals(int day, json edit = json::object()) {
        // Set after the caller's edit, so an edit can't override the sign-up or the camp.
        edit["a1"] = true;
        edit["b1"] = 0;
        return War(day, edit);
    }

    // Server time on war day `day` (1 = the start day) at hh:mm.
    static int64_t At(int day, int hh, int mm = 0) { return kStart + (day - 1) * kDay + hh * kHour + mm * kMinute; }
    // a and e are the ids of the two sides, c and g their names, j the winner's id, ya1 and ya2
    // the player's stakes on each side. An empty id also empties the name, which makes an open
    // side; an empty win means undecided.
    static json Bout(int32_t rank, const std::string& id1 = "a", const std::string& id2 = "b", const std::string& win = "") {
        return {{"a", id1},  {"b", 0},   {"c", id1.empty() ? "" : "n" + id1}, {"d", 0},   {"e", id2}, {"f", 0},
                {"g", id2.empty() ? "" : "n" + id2}, {"h", 0}, {"i", rank}, {"j", win}, {"ya1", 0}, {"ya2", 0}};
    }
    // Operate 1 carries the list of bouts; operate 2 answers for a single bout and leaves the
    // others on the board.
    static json Bouts(const std::vector<json>& list, int operate = 1) {
        return {{"pd", ZhenYingModel::kPdBiWu}, {"operate", operate}, {"day", 6}, {"biwuList", list}};
    }
    // Red at 0 stands for the darkened look. A missing object or sprite gives false, the same as a
    // white one.
    static bool Black(plat::GameObject* go) {
        auto* s = go ? go->GetComponent<plat::UISprite>() : nullptr;
        return s && s->color().r == 0.0f;
    }
    std::vector<int32_t> Polls() const {
        std::vector<int32_t> out;
        for (const json& r : Sent(293))
            if (r["operate"] == 4) out.push_back(r["rank"].get<int32_t>());
        return out;
    }

    ZhenYingZhanJueZhanMainPanel* OpenHub() { return Open<ZhenYingZhanJueZhanMainPanel>(PANEL_ID::ZhenYingZhanJueZhanMainPanel); }
    ZhenYingZhanJueZhanPanel* OpenBoard() { return Open<ZhenYingZhanJueZhanPanel>(PANEL_ID::ZhenYingZhanJueZhanPanel); }
    static std::vector<int32_t> Rows(ZhenYingZhanJueZhanPanel* board) {
        std::vector<int32_t> out;
        // The pointer form of any_cast gives null for an entry holding another type, so such
        // entries are skipped instead of throwing.
        for (const auto& vo : board->scrollView->datas)
            if (const auto* rank = std::any_cast<int32_t>(&vo->data)) out.push_back(*rank);
        return out;
    }
    static ZhenYingZhanJueZhanBar* Bar(ZhenYingZhanJueZhanPanel* board, int32_t rank) {
        for (const auto& ref : board->scrollView->bars)
            if (auto* bar = dynamic_cast<ZhenYingZhanJueZhanBar*>(ref.Get()); bar && bar->biWuVo && bar->biWuVo->rank == rank)
                return bar;
        return nullptr;
    }
    // The popup of a bout, drawn from its answer.
    ZhenYingZhanYaZhuPanel* OpenBet(const json& bout) {
        ui->Destroy(PANEL_ID::ZhenYingZhanYaZhuPanel);
        Frame();
        // The bout has to be in the model before the result of GetBiWuVo is dereferenced. The
        // second Receive, after Create has told the popup which bout it shows, is the answer it
        // draws from.
        Receive(Bouts({bout}, 2));
        auto* p = Open<ZhenYingZhanYaZhuPanel>(PANEL_ID::ZhenYingZhanYaZhuPanel);
        if (!p) return nullptr;
        p->Create(*model().GetBiWuVo(bout["i"].get<int32_t>()));
        Receive(Bouts({bout}, 2));
        return p;
    }
    // Sides count from 1 but the buttons from 0: side 1 is btnSupport0.
    void Support(ZhenYingZhanYaZhuPanel* p, int side) { Click((side == 1 ? p->btnSupport0 : p->btnSupport1)->gameObject()); }
    static std::vector<bool> Stakes(ZhenYingZhanYaZhuPanel* p) { return {p->s0->Enable(), p->s1->Enable(), p->s2->Enable()}; }
};

} // namespace

// The type picks a moment on the bout's own day: 1 is 0:00, when bets open, 2 is 19:30, when they
// close, 3 is 20:00 and 4 is the bout's start; 0 and 5 give 0. Bouts 41 to 25 belong to day 6, 24
// to 6 to day 7, 5 to 1 to day 8. The highest number of an evening starts at 20:00 and the rest
// follow every five minutes, so bout 25 starts (41 - 25) * 5 = 80 minutes later, at 21:20.
TEST_F(CampWarFinalsTest, EachBoutHasItsBetWindowEveningAndStartFromTheWarStart) {
    using M = ZhenYingZhanJueZhanMainPanel;
    const int64_t s = kStart;
    struct Case {
        int32_t rank, type;
        int64_t at;
    } cases[] = {
        {41, 4, At(6, 20)},      {41, 3, At(6, 20)},     {25, 4, At(6, 21, 20)}, {24, 4, At(7, 20)},
        {6, 4, At(7, 21, 30)},   {1, 4, At(8, 20, 20)},  {30, 1, At(6, 0)},      {30, 2, At(6, 19, 30)},
        {24, 1, At(7, 0)},       {5, 2, At(8, 19, 30)},  {30, 0, 0},             {30, 5, 0},
        {1, 0, 0},               {41, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(M::GetYaZhuTime(s, c.rank, c.type), c.at) << c.rank << "/" << c.type;
    EXPECT_EQ(M::GetYaZhuTime(30, 4), M::GetYaZhuTime(s, 30, 4)) << "the model's war start";
    int64_t (*schedule)(int32_t, int32_t) = &M::GetYaZhuTime;
    ASSERT_TRUE(HubReads::Get().zhenYing);
    EXPECT_EQ(HubReads::Get().zhenYing->GetYaZhuTime, schedule) << "the main screen's dot reads the same schedule";
}

TEST_F(CampWarFinalsTest, TheLineUpButtonTakesOnlyAFinalistBeforeHisBetsOpen) {
    ZhenYingZhanJueZhanMainPanel* hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(Sent(293).front()["operate"], 5);
    bool askedAll = false;
    for (const json& r : Sent(293)) askedAll = askedAll || r["operate"] == 3;
    EXPECT_TRUE(askedAll);
    Receive(Bouts({Bout(30, "x", "y")}));
    EXPECT_TRUE(Black(hub->btnBuZhen.Get())) << "no bout of the player";
    Click(hub->btnBuZhen.Get());
    EXPECT_EQ(LastTip(), "进入决赛才可以调整阵容");

    json mine = Bout(30, "me", "y");
    mine["c"] = "我";
    Receive(Bouts({mine}));
    EXPECT_FALSE(Black(hub->btnBuZhen.Get()));
    // Bets on bout 30 open at 0:00 of day 6, so one second later the line-up is locked. Moving the
    // clock back to 23:00 of day 5 unlocks it again.
    Now(At(6, 0) + 1000);
    Click(hub->btnBuZhen.Get());
    EXPECT_EQ(LastTip(), "赛事支持已经开始，不可调整阵容");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanBuZhenPanel));
    Now(At(5, 23));
    Click(hub->btnBuZhen.Get());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhenYingZhanBuZhenPanel)) << "the day before";
    ui->Destroy(PANEL_ID::ZhenYingZhanJueZhanMainPanel);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanBuZhenPanel)) << "the line-up goes with its hub";
}

TEST_F(CampWarFinalsTest, TheHubShowsRankBattleDotAndShopDotByDay) {
    Receive(War(6));
    ZhenYingZhanJueZhanMainPanel* hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->txtRank->text(), "未上榜");

    Now(At(6, 10));
    Receive(Bouts({Bout(30)}));
    EXPECT_TRUE(hub->battlePoint->activeSelf()) << "bets open on a bout without a stake";
    json staked = Bout(30);
    staked["ya1"] = 50;
    Receive(Bouts({staked}));
    Frame();
    EXPECT_FALSE(hub->battlePoint->activeSelf());
    // The stake is still there; the dot returns for a second reason, the fight hour, which goes by
    // the UTC+8 clock.
    Now(At(6, 14));
    Frame();
    EXPECT_TRUE(hub->battlePoint->activeSelf()) << "20:13 by UTC+8, the evening's fight hour";

    tables.staticShopPool = std::make_unique<StaticShopPool>();
    // Price and balance are both 100, so the item is just affordable on both days below. Only the
    // day differs: no dot on day 8, a dot on day 9.
    StaticShopVo& item = tables.staticShopPool->datapool.emplace_back();
    item.recordId = 501;
    item.maxNum = 1;
    item.costValue = 100;
    game().dataPool->shopDataVo = MakeOwnedService<ShopDataVo>();
    game().dataPool->shopDataVo->zyShop = {501};
    game().dataPool->roleVo.zhengying = 100;
    for (const auto& [day, dot] : std::vector<std::pair<int, bool>>{{8, false}, {9, true}}) {
        Receive(Finals(day));
        hub->ShowRoleVo();
        EXPECT_EQ(hub->shopPoint->activeSelf(), dot) << "day " << day;
    }
}

// The tab is the war day minus 5, kept within 1 to 3: day 5 gives 1 and day 9 gives 3. The panel
// is destroyed each round because the tab under test is the one chosen on opening.
TEST_F(CampWarFinalsTest, TheBoardOpensOnTheEveningOfTheDayAndListsItsRanksHighestFirst) {
    for (const auto& [day, tab] : std::vector<std::pair<int, int>>{{5, 1}, {6, 1}, {7, 2}, {8, 3}, {9, 3}}) {
        SCOPED_TRACE(day);
        Receive(Finals(day));
        ZhenYingZhanJueZhanPanel* board = OpenBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->nowIndex, tab);
        ui->Destroy(PANEL_ID::ZhenYingZhanJueZhanPanel);
        Frame();
    }
    Receive(Finals(6, {{"a", 12}, {"b", 7}}));
    ZhenYingZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    std::vector<json> all;
    // Sent in rising order, so the falling order seen below is the board's own doing. The first
    // tab holds 41 down to 25, that is 17 rows, and a tab past the third has none.
    for (int r = 1; r <= 41; ++r) all.push_back(Bout(r));
    Receive(Bouts(all));
    EXPECT_EQ(Rows(board).size(), 17u);
    EXPECT_EQ(Rows(board).front(), 41);
    EXPECT_EQ(model().biwuList.front()->rank, 41) << "the model's list is sorted in place";
    EXPECT_EQ(board->txtJiFen1->text(), "12");
    EXPECT_EQ(board->txtShiLi1->text(), "（我方）");
    EXPECT_EQ(board->txtShiLi2->text(), "（敌方）");
    board->OnChangeDay(3);
    EXPECT_EQ(Rows(board), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    board->OnChangeDay(4);
    EXPECT_TRUE(Rows(board).empty());
    // Numbers up to 32 are shown as places. From 33 on they stand for level bands of five that
    // fall as the number rises: 33 is 141-145, and 41, eight bands lower, is 101-105.
    struct Case {
        int32_t rank;
        const char* text;
    } ranks[] = {{32, "第32名"}, {1, "第1名"}, {33, "141-145级"}, {41, "101-105级"}};
    for (const Case& c : ranks) EXPECT_EQ(ZhenYingZhanJueZhanBar::RankText(c.rank), c.text);
}

TEST_F(CampWarFinalsTest, UndecidedBoutsWithTwoSidesArePolledUntilTheirWinnerArrives) {
    Now(At(6, 20));
    ZhenYingZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    // 41 starts now, 40 has an open side, 39 was decided early, 30 starts at 20:55.
    Receive(Bouts({Bout(41), Bout(40, "a", ""), Bout(39, "a", "b", "a"), Bout(30)}));
    session().ClearRequests();
    Now(At(6, 20) + 900);
    Frame();
    EXPECT_TRUE(Polls().empty()) << "not before a second has passed";
    // The first poll goes out one second after the start and the next one five seconds later,
    // which is why the clock moves from 1001 to 6001.
    Now(At(6, 20) + 1001);
    Frame();
    EXPECT_EQ(Polls(), (std::vector<int32_t>{41}));
    Now(At(6, 20) + 6001);
    Frame();
    EXPECT_EQ(Polls(), (std::vector<int32_t>{41, 41}));
    Receive(Bouts({Bout(41, "a", "b", "b")}, 2));
    session().ClearRequests();
    // At 20:30 bouts 40 and 39 are past their starts of 20:05 and 20:10, so only the open side and
    // the early winner keep them from being polled. Bout 30 still waits for 20:55, and 41 has
    // stopped because its winner came in.
    Now(At(6, 20, 30));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(Polls().empty()) << "decided, one-sided and later bouts are never asked for";

    ZhenYingZhanJueZhanBar* open = Bar(board, 40);
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->group1->activeSelf());
    EXPECT_TRUE(open->group2->activeSelf());
    EXPECT_FALSE(open->btnVideo->activeInHierarchy());
}

// Bout 41 started an hour earlier, so its row skips the first second's wait and asks on the next
// frame. After that it keeps to the five-second interval: silent at 4000 ms, asking again at 5100.
TEST_F(CampWarFinalsTest, ABoutAlreadyUnderWayWhenDrawnIsAskedForAtOnce) {
    Now(At(6, 21));
    ZhenYingZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    session().ClearRequests();
    Receive(Bouts({Bout(41)}));
    Frame();
    EXPECT_EQ(Polls(), (std::vector<int32_t>{41}));
    Now(At(6, 21) + 4000);
    Frame();
    EXPECT_EQ(Polls().size(), 1u);
    Now(At(6, 21) + 5100);
    Frame();
    EXPECT_EQ(Polls().size(), 2u) << "then every five seconds";
}

TEST_F(CampWarFinalsTest, RowsCountDownFromTheEveningToTheirBoutAndOfferSupportAndVideo) {
    // 20:00:01 less half a second: the frames' own time passes too.
    Now(At(6, 20) + 500);
    ZhenYingZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    // 28 fights at 21:05; 41 is decided.
    Receive(Bouts({Bout(41, "a", "b", "a"), Bout(28), Bout(10)}));
    Frame();
    // Bout 28 starts at 21:05, 65 minutes after 20:00. With a little over half a second gone,
    // 64:59 is left; the minutes run past 60 and aren't split into hours.
    ZhenYingZhanJueZhanBar* due = Bar(board, 28);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->txtCountDown->text(), "64:59");
    EXPECT_TRUE(due->txtCountDown->gameObject()->activeSelf());
    // The button and its dot follow different rules: the button stays until the bout starts, while
    // the dot goes off when the betting window closes at 19:30.
    EXPECT_TRUE(due->btnZhiChi->gameObject()->activeSelf()) << "bets on 28 take until its start";
    EXPECT_FALSE(due->dianzanPoint->activeSelf()) << "the bets have closed at 19:30";
    ZhenYingZhanJueZhanBar* decided = Bar(board, 41);
    ASSERT_TRUE(decided);
    EXPECT_TRUE(decided->group1->activeSelf());
    EXPECT_TRUE(decided->btnVideo->activeSelf());
    EXPECT_EQ(decided->imgFlag1->spriteName(), "zhenyingzhan (44)");
    EXPECT_EQ(decided->imgFlag2->spriteName(), "zhenyingzhan (45)");
    session().ClearRequests();
    Click(decided->btnVideo.Get());
    ASSERT_EQ(Sent(293).size(), 1u);
    EXPECT_EQ(Sent(293)[0]["operate"], 2);
    EXPECT_EQ(Sent(293)[0]["rank"], 41);

    board->OnChangeDay(2);
    Frame();
    ZhenYingZhanJueZhanBar* later = Bar(board, 10);
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->txtCountDown->gameObject()->activeSelf()) << "a later evening shows no countdown";
    EXPECT_FALSE(later->btnZhiChi->gameObject()->activeSelf());
}

TEST_F(CampWarFinalsTest, ASupportOutsideTheWindowOrTwiceOrBeyondTheBalanceIsRefused) {
    // 99 of each coin covers the stake of 50 but not the 100 chosen through s1 below, so the
    // balance cases depend on that click.
    game().dataPool->roleVo.xuejing = 99;
    game().dataPool->roleVo.rmb = 99;
    json staked = Bout(30);
    staked["ya2"] = 50;
    // Both ends of the window are shut: exactly 0:00 and exactly 19:30 are refused. The window
    // cases are short of blood essence too, yet give the window tip, so the time is checked before
    // the balance.
    struct Case {
        const char* what;
        json bout;
        int64_t now;
        int side;
        const char* tip;
    } cases[] = {
        {"before the window", Bout(30), At(5, 23), 1, "不在支持时间内"},
        {"at its opening", Bout(30), At(6, 0), 2, "不在支持时间内"},
        {"at its closing", Bout(30), At(6, 19, 30), 1, "不在支持时间内"},
        {"after it", Bout(30), At(6, 19, 45), 2, "不在支持时间内"},
        {"staked, side 1", staked, At(6, 10), 1, "当前已支持"},
        {"staked, side 2", staked, At(6, 10), 2, "当前已支持"},
        {"blood essence short, side 1", Bout(30), At(6, 10), 1, "血精不足"},
        {"blood essence short, side 2", Bout(30), At(6, 10), 2, "血精不足"},
        {"diamonds short", Bout(20), At(7, 10), 1, "钻石不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The popup is opened at one time and clicked at another, so the support click has to
        // check the clock itself and can't rely on what held on opening.
        Now(At(6, 10));
        ZhenYingZhanYaZhuPanel* p = OpenBet(c.bout);
        ASSERT_TRUE(p);
        Click(p->s1->gameObject());
        session().ClearRequests();
        ui->confirms.clear();
        Now(c.now);
        Support(p, c.side);
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_TRUE(ui->confirms.empty());
        EXPECT_TRUE(Sent(293).empty());
    }
}

TEST_F(CampWarFinalsTest, AConfirmedSupportSendsTheStakeAndReportsItOnceTheBoutShowsIt) {
    RedovEdaSDKHelper sdk;
    sdk.enable = true;
    game().dataPool->roleVo.xuejing = 500;
    Now(At(6, 10));
    ZhenYingZhanYaZhuPanel* p = OpenBet(Bout(30));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtName0->text(), "na");
    EXPECT_EQ(p->txtPrice2->text(), "150");
    EXPECT_EQ(p->imgTimeBg->text(), "支持截止时间");
    // lastChoose keeps the index of the stake, not its price: 2 means the third one, 150 here.
    Click(p->s2->gameObject());
    EXPECT_EQ(ZhenYingZhanYaZhuPanel::lastChoose, 2);
    session().ClearRequests();
    native().ClearRequests();
    Support(p, 2);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "一场比赛只能支持一次，是否确定支持nb？");
    ui->confirms[0].ok(ui->confirms[0].paramOK);
    Frame();
    const auto bets = Sent(293);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0]["operate"], 1);
    EXPECT_EQ(bets[0]["rank"], 30);
    // The rmb field carries the amount even though bout 30 is staked in blood essence, and roleId
    // is the id of the supported side, not the player's.
    EXPECT_EQ(bets[0]["rmb"], 150);
    EXPECT_EQ(bets[0]["roleId"], "b");
    auto trades = [&] {
        std::vector<json> out;
        for (const auto& r : native().Requests())
            if (r.name == MobileMessageTool::Request_ReportRedovEdaCoinTrade) out.push_back(json::parse(r.text));
        return out;
    };
    EXPECT_TRUE(trades().empty()) << "nothing before the server shows the stake";
    // The trade is reported once the server's bout shows the stake in ya2. The amount is negative
    // because coins leave the player, and the balance is 500 - 150 = 350.
    json taken = Bout(30);
    taken["ya2"] = 150;
    Receive(Bouts({taken}, 2));
    ASSERT_EQ(trades().size(), 1u);
    EXPECT_EQ(trades()[0]["TradeType"], "阵营战押注");
    EXPECT_EQ(trades()[0]["CoinId"], "19");
    EXPECT_EQ(trades()[0]["CoinAmount"], -150);
    EXPECT_EQ(trades()[0]["BalanceAmount"], 350);

    // The next popup, of any bout, preselects its third stake.
    ZhenYingZhanYaZhuPanel* next = OpenBet(Bout(31));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->radioGroup->nowSelect, 150);

    // The fixture filled the pool in rising order, so the last row is bout 41's. The popup still
    // opens without it, with empty labels.
    tables.staticZhenYingZhanYaZhuPool->datapool.pop_back(); // bout 41 loses its stake row
    ZhenYingZhanYaZhuPanel* bare = OpenBet(Bout(41));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->txtName0->text(), "") << "no stake row: nothing of the bout is drawn";
    EXPECT_EQ(bare->txtPrice0->text(), "");
}

// A stake fixes the look whatever the time. Side 2 was backed with 100, so only its button stays
// white and only the middle stake stays enabled, at 10:00 as well as at 21:00, after the 19:30
// closing. Without a stake, as for bout 31 at the end, both sides turn black and no stake can be
// chosen.
TEST_F(CampWarFinalsTest, AStakedSideStaysWhiteWithOnlyItsStakeInAndOutOfTheWindow) {
    json onTwo = Bout(30);
    onTwo["ya2"] = 100;
    for (const int64_t at : {At(6, 10), At(6, 21)}) {
        SCOPED_TRACE(at);
        Now(at);
        ZhenYingZhanYaZhuPanel* p = OpenBet(onTwo);
        ASSERT_TRUE(p);
        EXPECT_FALSE(Black(p->btnSupport1->gameObject()));
        EXPECT_TRUE(Black(p->btnSupport0->gameObject()));
        EXPECT_EQ(Stakes(p), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(p->radioGroup->nowSelect, 100);
    }
    Now(At(6, 21));
    ZhenYingZhanYaZhuPanel* p = OpenBet(Bout(31));
    ASSERT_TRUE(p);
    Frame();
    EXPECT_TRUE(Black(p->btnSupport0->gameObject()));
    EXPECT_TRUE(Black(p->btnSupport1->gameObject()));
    EXPECT_EQ(Stakes(p), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p->txtCountDown->text(), "支持已截止");
    EXPECT_FALSE(p->imgTimeBg->gameObject()->activeSelf());
}

// A claim button needs a reward that hasn't been claimed. Mail 1 has nothing to give and mail 2
// was claimed before, so only mail 3 offers it, and the click sends that mail's id.
TEST_F(CampWarFinalsTest, TheMailListTotalsTheWinningsAndClaimsOnlyWaitingRewards) {
    auto mail = [](int id, const std::string& reward, bool claimed) {
        return json{{"a", id}, {"b", 1}, {"c", ""}, {"d", "mail" + std::to_string(id)}, {"e", reward}, {"f", 0},
                    {"g", claimed}, {"h", ""}, {"i", false}};
    };
    auto* mails = Open<ZhenYingZhanYaZhuInfoPanel>(PANEL_ID::ZhenYingZhanYaZhuInfoPanel);
    ASSERT_TRUE(mails);
    EXPECT_EQ(Sent(292).back()["operate"], 4);
    Receive(json{{"pd", ZhenYingModel::kPdEmail},
                 {"operate", 1},
                 {"rmb", 300},
                 {"xuejing", 40},
                 {"emails", {mail(3, "3|0|100", false), mail(2, "3|0|50", true), mail(1, "", false)}}});
    Frame();
    EXPECT_EQ(mails->txtAllReward->text(), "300");
    EXPECT_EQ(mails->txtXueJingReward->text(), "40");
    std::vector<std::pair<int, bool>> shown;
    for (const auto& ref : mails->scroller->bars)
        if (auto* bar = dynamic_cast<ZhenYingZhanYaZhuInfoBar*>(ref.Get()); bar && bar->emailVo)
            shown.push_back({bar->emailVo->id, bar->btnLingQu->activeSelf()});
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));
    session().ClearRequests();
    for (const auto& ref : mails->scroller->bars)
        if (auto* bar = dynamic_cast<ZhenYingZhanYaZhuInfoBar*>(ref.Get()); bar && bar->emailVo && bar->emailVo->id == 3)
            Click(bar->btnLingQu.Get());
    ASSERT_EQ(Sent(292).size(), 1u);
    EXPECT_EQ(Sent(292)[0]["operate"], 2);
    EXPECT_EQ(Sent(292)[0]["id"], 3);
}

TEST_F(CampWarFinalsTest, ADecidedBoutsVideoPlaysTheBattlesOfItsRecordOneAfterAnother) {
    const json side = {{"a", "r"}, {"b", "n"}, {"c", 1}, {"d", 1}};
    const json none = json::array();
    const json log = {{"attacker", side}, {"defencer", side}, {"attackers", none}, {"attackerQqs", none}, {"attackerHqs", none},
                      {"defencers", none}, {"defencerQqs", none}, {"defencerHqs", none}, {"roundMps", none}};
    ZhenYingZhanJueZhanPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    session().ClearRequests();
    Receive(json{{"pd", ZhenYingModel::kPdBattle}, {"a", 15}, {"b", 1}, {"c", log}, {"d", 1}, {"e", log}, {"f", 2}});
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    EXPECT_EQ(Sent(293).back()["operate"], 5) << "the war data is asked for again";
    // Closing a battle is what starts the next one: destroying the panel and running a frame opens
    // the second, and doing so again leaves nothing open.
    ui->Destroy(PANEL_ID::BattlePanel2);
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2)) << "the second battle";
    ui->Destroy(PANEL_ID::BattlePanel2);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2)) << "a record of two battles plays two";
}
