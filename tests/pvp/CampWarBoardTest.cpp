/*
 * Tests the battle-day board of the camp war and the comments that fly across it. A Day2 message
 * fills the model, OpenBoard shows it, and the tests read labels, strongholds and chat strips by
 * scene path. Streak news takes a longer way: a News message is queued, its texts are released one
 * by one as ShowDanMu events, and the view turns each event into a moving comment in a lane. Some
 * tests enter that path halfway by raising ShowDanMu themselves or by building a view on its own.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "CampWarFixture.h"
#include "battle/screens/BattlePanel2.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuCell.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuView.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatPanel.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "ui/widgets/SelfCheckBox.h"

using nlohmann::json;

namespace {

using Board = ZhenYingZhanHuiZhanPanel;
using View = ZhenYingZhanDanMuView;
// This prefix ends in a slash and is joined with a path inside the window. The view's path below
// is complete, since the comment layer lies beside the window and not in it.
constexpr const char* kBoard = "UIRoot/Center/ZhenYingZhanHuiZhanPanel/Window/";
constexpr const char* kView = "UIRoot/Center/ZhenYingZhanHuiZhanPanel/danMuLayer/objDanMuContainer/danMuView";

class CampWarBoardTest : public CampWarTest {
protected:
    // Day 2 starts fighting at 19:55 UTC+8, this far from the war's start.
    static constexpr int64_t kTarget = kStart + 158100000;
    static constexpr int64_t kMinute = 60000;
    // 20:00 UTC+8 on the war's first day.
    static constexpr int64_t kEight = kStart + 49600000;

    CampWarBoardTest() {
        // These are the panels that the rank, video and log buttons ask for; stubs let a test
        // check the request without building the real panels.
        for (int id : {1124, 1129, 1130}) StubPanel(id);
        tables.staticZhenYingListPool->datapool[0].name = "人族";
        tables.staticZhenYingListPool->datapool[1].name = "恶魔族";
        Now(kTarget + kMinute);
        // Comment speeds and release gaps vary at random. A fixed seed makes runs repeatable, and
        // the tests still check ranges instead of exact values.
        plat::Random::Shared().Seed(7);
    }
    // The strip's shown channel is shared by every strip.
    ~CampWarBoardTest() override { ChatPanel::nowChatType = ChatDefine::WORLD; }

    // Signed up in camp 0 (the war's first camp) with points, wins, losses and a streak; camp
    // 3 has won once on road 1.
    static json Day2(const json& edit = json::object()) {
        // As the board shows them, "d1" is the points, "g1" the streak, "h1" the wins and "i1" the
        // losses. "j" and "k" are the two sides' scores on road 1, "l" and "m" those on road 2,
        // and "u" and "v" the camps' own scores.
        json e = {{"a1", true}, {"b1", 0}, {"d1", 120}, {"g1", 3}, {"h1", 5}, {"i1", 2}, {"j", 1}, {"k", 2}, {"l", 0},
                  {"m", 0}, {"u", 2}, {"v", 1}, {"s", {3}}};
        // Edits go in last and replace whole top-level keys, so a test names just what differs
        // from the usual day.
        for (auto it = edit.begin(); it != edit.end(); ++it) e[it.key()] = it.value();
        return War(2, e);
    }
    Board* OpenBoard() {
        Board* b = Open<Board>(PANEL_ID::ZhenYingZhanHuiZhanPanel);
        // An error logged up to this point fails the test but does not stop it. The caller still
        // has to assert the returned board before using it.
        for (const auto& e : log.Errors()) ADD_FAILURE() << e;
        return b;
    }
    std::string BoardText(const std::string& path) { return Text(std::string(kBoard) + path); }
    static json News(std::vector<json> entries) { return json{{"pd", ZhenYingModel::kPdDanMu}, {"als", std::move(entries)}}; }
    // "a" is the winner's name, "d" the streak and "e" whether the news is announced, which
    // decides if it goes to the comments or to the announcement list.
    static json Entry(const std::string& winner, int streak, bool zj = false) {
        return json{{"a", winner}, {"b", "对手"}, {"c", 1}, {"d", streak}, {"e", zj}};
    }
    View* BoardView() {
        plat::GameObject* go = Find(kView);
        return go ? go->GetComponent<View>() : nullptr;
    }
    // The comments flying in a view, in creation order.
    static std::vector<ZhenYingZhanDanMuCell*> Comments(View& view) {
        std::vector<ZhenYingZhanDanMuCell*> out;
        // An object marked for destruction can still be among the children, so it is skipped to
        // count only comments that are really flying.
        for (const auto& child : view.gameObject()->children())
            if (auto* c = child->GetComponent<ZhenYingZhanDanMuCell>(); c && !child->IsDestroying()) out.push_back(c);
        return out;
    }

    // The channel each chat strip on the board was started in (-1: the strip's own choice).
    std::vector<int> chatChannels() {
        std::vector<int> out;
        if (plat::GameObject* board = Find("UIRoot/Center/ZhenYingZhanHuiZhanPanel"))
            for (const ChatPanel* strip : board->GetComponentsInChildren<ChatPanel>(true)) out.push_back(strip->changeChannel);
        return out;
    }
};

TEST_F(CampWarBoardTest, RedrawShowsSplitsSidesFiguresAndStrongholds) {
    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    const std::vector<json> ranks = Sent(20);
    // Opening the board asks for the ranking exactly once; the ASSERT also guards the index below.
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0]["rankId"], 9);
    EXPECT_EQ(ranks[0]["rankType"], 1);
    EXPECT_EQ(Sent(293).back()["operate"], 5);

    // Road 1 stands at 1 to 2, which rounds to 33% and 67%. Road 2 is 0 to 0 and must show 0% on
    // both sides instead of dividing by zero.
    EXPECT_EQ(BoardText("road1/txtR1JiFen1"), "33%");
    EXPECT_EQ(BoardText("road1/txtR1JiFen2"), "67%");
    EXPECT_EQ(BoardText("road2/txtR2JiFen1"), "0%");
    EXPECT_EQ(BoardText("road2/txtR2JiFen2"), "0%");
    // The total adds both roads and the camp's own score: 1 + 0 + 2 on the left and 2 + 0 + 1 on
    // the right.
    EXPECT_EQ(BoardText("names/txtJiFen1"), "50%") << "3 against 3 with the camps' own scores";
    EXPECT_EQ(BoardText("names/txtJiFen2"), "50%");
    EXPECT_EQ(BoardText("names/txtZhenYing1"), "人族");
    EXPECT_EQ(BoardText("names/txtZhenYing2"), "恶魔族");
    EXPECT_EQ(BoardText("names/txtShiLi1"), "（我方）");
    EXPECT_EQ(BoardText("names/txtShiLi2"), "（敌方）");
    EXPECT_EQ(BoardText("mine/jifen/txtMyJiFen"), "120");
    EXPECT_EQ(BoardText("mine/win/txtWinNum"), "5");
    EXPECT_EQ(BoardText("mine/lose/txtLoseNum"), "2");
    EXPECT_EQ(BoardText("mine/liansheng/txtLianSheng"), "3");

    // The left marker follows its name; the right name stands 9 left of its marker.
    const auto x = [this](const std::string& path) { return Find(std::string(kBoard) + path)->localPosition().x; };
    const auto width = [this](const std::string& path) { return Find(std::string(kBoard) + path)->GetComponent<plat::UILabel>()->width(); };
    EXPECT_EQ(width("names/txtZhenYing1"), 56) << "two glyphs of 28";
    EXPECT_FLOAT_EQ(x("names/txtShiLi1"), x("names/txtZhenYing1") + float(width("names/txtZhenYing1")) + 9);
    EXPECT_FLOAT_EQ(x("names/txtZhenYing2"), x("names/txtShiLi2") - 9);

    // Camp 3 won once on road 1: camp 0's first stronghold there is a ruin, the next attacked.
    const auto state = [this](const std::string& cell) {
        return Find(std::string(kBoard) + cell)->GetComponent<ZhenYingZhanZhunBeiJuDianCell>();
    };
    // One row per line of strongholds, in the order of cells below: 2 is a ruin, 1 the one under
    // attack, 3 one not yet reached. Camp 3's single win moves only the first row on by one; the
    // other three still have their first stronghold under attack.
    const int expected[][3] = {{2, 1, 3}, {1, 3, 3}, {1, 3, 3}, {1, 3, 3}};
    const char* cells[] = {"road1/c11_", "road1/c12_", "road2/c21_", "road2/c22_"};
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 3; ++d) {
            const ZhenYingZhanZhunBeiJuDianCell* cell = state(cells[c] + std::to_string(d));
            EXPECT_EQ(cell->state, expected[c][d]) << cells[c] << d;
            EXPECT_FALSE(cell->ifZhunBei);
            EXPECT_FALSE(cell->btnBuShu->activeSelf()) << "the board deploys nothing";
        }

    // The open board redraws from the message alone. The left side stays camp 0 and only the own
    // and enemy markers swap. With "k" at 0 road 1 stands at 1 to 0, hence 100%.
    Receive(Day2({{"b1", 3}, {"k", 0}}));
    EXPECT_EQ(BoardText("names/txtShiLi1"), "（敌方）") << "a player of the second camp";
    EXPECT_EQ(BoardText("names/txtShiLi2"), "（我方）");
    EXPECT_EQ(BoardText("road1/txtR1JiFen1"), "100%");
}

TEST_F(CampWarBoardTest, NotSignedUpShowsZerosWithoutMarkersOrRank) {
    // The message still carries 120 points, 5 wins and a streak of 3, so the zeros below come from
    // not being signed up and not from missing data.
    Receive(Day2({{"a1", false}, {"b1", -1}}));
    ASSERT_TRUE(OpenBoard());
    for (const char* path : {"mine/jifen/txtMyJiFen", "mine/win/txtWinNum", "mine/lose/txtLoseNum", "mine/liansheng/txtLianSheng"})
        EXPECT_EQ(BoardText(path), "0") << path;
    EXPECT_EQ(BoardText("names/txtShiLi1"), "");
    EXPECT_EQ(BoardText("names/txtShiLi2"), "");
    EXPECT_EQ(BoardText("mine/txtRank"), "未上榜");
    EXPECT_EQ(chatChannels(), std::vector<int>{-1}) << "no camp, no camp channel";
}

TEST_F(CampWarBoardTest, CampZeroGetsItsChannelAndButtonsOpenTheirPanels) {
    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    // Camp 0 is a real camp and must not be taken for "none", which is -1; its strip therefore
    // starts in the camp's own channel.
    EXPECT_EQ(chatChannels(), std::vector<int>{ChatDefine::GetChannelByZhenYingType(0)});
    for (const auto& [button, id] : {std::pair{"btns/btnRank", 1124}, {"btns/btnVideo", 1129}, {"btns/btnLog", 1130}}) {
        Click(Find(std::string(kBoard) + button));
        EXPECT_TRUE(ui->Asked(id)) << button;
    }
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhenYingZhanHuiZhanPanel)) << "the board stays under them";
}

TEST_F(CampWarBoardTest, NextRoundTimeOnlyInTheBattleHour) {
    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    struct Case {
        int64_t at;
        const char* text; // nullptr: hidden
    };
    const int64_t s = 1000;
    for (const Case& c : {Case{kEight + 4 * kMinute, "20:05"}, Case{kEight + 54 * kMinute + 59 * s, "20:55"},
                          Case{kEight, "20:05"}, Case{kEight + 55 * kMinute, nullptr}, Case{kEight - kMinute, nullptr},
                          Case{kEight + 60 * kMinute, nullptr}}) {
        // The cases also move the clock backwards, so the label has to be worked out anew from the
        // current time at each step and cannot rely on what it showed before.
        Now(c.at);
        Step();
        const std::string path = std::string(kBoard) + "mine/txtCountDown";
        EXPECT_EQ(Active(path), c.text != nullptr) << (c.at - kEight) / 1000 << " s past 20:00";
        if (c.text) {
            EXPECT_EQ(Text(path), c.text);
        }
    }
}

TEST_F(CampWarBoardTest, SwitchIsStoredPerAccountAndHidesTheHolder) {
    // The login name is part of the key, so accounts on one device keep separate switches.
    const std::string key = "danmuswitch" + game().loginName;
    const std::string holder = "UIRoot/Center/ZhenYingZhanHuiZhanPanel/danMuLayer/objDanMuContainer";
    Receive(Day2());
    // Stored before the board opens, because the board takes its initial state from it: the holder
    // starts hidden and the box unticked.
    localStorage::setItem(key, "false");
    ASSERT_TRUE(OpenBoard());
    EXPECT_FALSE(Active(holder));
    const std::string box = std::string(kBoard) + "btns/checkDanMu";
    EXPECT_FALSE(Find(box)->GetComponent<SelfCheckBox>()->Selected());
    // Each click has to change three things together: the box, the holder and the stored text.
    Click(Find(box));
    EXPECT_TRUE(Active(holder));
    EXPECT_EQ(localStorage::getItem(key), "true");
    Click(Find(box));
    EXPECT_FALSE(Active(holder));
    EXPECT_EQ(localStorage::getItem(key), "false");
}

TEST_F(CampWarBoardTest, FeederReleasesStreakTextsAboutOneSecondApart) {
    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    std::vector<std::pair<double, std::string>> released;
    // The listener records the clock with each text, so both the order and the gaps can be checked
    // afterwards.
    auto listener = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& e) {
        released.emplace_back(runtime().clock().time, std::any_cast<std::string>(e));
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::ShowDanMu, listener);
    const double opened = runtime().clock().time;
    // Three plain entries and one announced. The announced one stands last, so a fourth release
    // would mean it had slipped into the comments.
    Receive(News({Entry("甲", 3), Entry("乙", 4), Entry("丙", 12), Entry("丁", 7, true)}));
    EXPECT_TRUE(ui->paoMaDengList.empty()) << "announced news shows nowhere while the board is open";
    // Long enough to notice an extra release: the first comes after 1 s and gaps are at most 1.5
    // s, so even a fourth would be out by 1 + 3 * 1.5 = 5.5 s.
    AdvanceTime(6);
    // Removed before the next ASSERT, which can leave the function while the listener still refers
    // to the local list.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowDanMu, listener);
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[0].second, "甲在会战中取得3连胜，大杀特杀！");
    EXPECT_EQ(released[1].second, "乙在会战中取得4连胜。");
    EXPECT_EQ(released[2].second, "丙在会战中取得12连胜，已经超神！");
    EXPECT_NEAR(released[0].first - opened, 1.0, 0.05) << "the first release waits the plain interval";
    for (size_t i = 1; i < released.size(); ++i) {
        const double gap = released[i].first - released[i - 1].first;
        // The slack of 0.02 s covers releases happening on whole frames and not at the exact
        // moment.
        EXPECT_GE(gap, 0.5 - 0.02) << i;
        EXPECT_LE(gap, 1.5 + 0.02) << i;
    }
}

TEST_F(CampWarBoardTest, LanesFillEvenlyAndCommentsLeaveAfterAFullWidth) {
    struct LaneCase {
        std::vector<int> counts;
        int line;
    };
    // The lane with the fewest comments wins, and the first of them on a tie: {1, 1, 0} gives 2,
    // {1, 1, 1} gives 0, {120, 99, 98} gives 2. With no lanes at all the answer is 0.
    for (const LaneCase& c : {LaneCase{{0, 0, 0}, 0}, LaneCase{{1, 0, 0}, 1}, LaneCase{{1, 1, 0}, 2}, LaneCase{{1, 1, 1}, 0},
                              LaneCase{{2, 1, 1}, 1}, LaneCase{{99, 99}, 0}, LaneCase{{120, 99, 98}, 2}, LaneCase{{}, 0}})
        EXPECT_EQ(View::ChooseLine(c.counts), c.line) << c.counts.size() << " lanes";

    // A 110-high area with 20-high lanes has six lanes, a 100-high one five.
    for (const auto& [areaHeight, laneCount] : {std::pair{110, 6}, {100, 5}}) {
        plat::GameObject* go = runtime().Create("view", center);
        // The object stays inactive until the view has its area, because the lanes are counted
        // from the area's height on activation. A partly filled lane counts as one: 110 / 20 = 5.5
        // becomes 6, while 100 / 20 is exactly 5.
        go->SetActive(false);
        auto* area = go->AddComponent<plat::UIWidget>();
        area->SetHeight(areaHeight);
        auto* view = go->AddComponent<View>();
        view->widget = plat::Ref<plat::UIWidget>(area);
        go->SetActive(true);
        EXPECT_EQ(view->lines.size(), size_t(laneCount)) << areaHeight;
    }

    // The battle view's holder gets the board's view, with the same lanes, drawn just above the
    // battle view, which took its depths before the view was made.
    StubPanel(1003);
    plat::GameObject* battle = Open<BasePanel>(PANEL_ID::BattlePanel2)->gameObject();
    plat::GameObject* battleHolder = runtime().Create("danMuView", battle);
    ASSERT_TRUE(BattlePanel2Hooks::hooks.createDanMuView);
    BattlePanel2Hooks::hooks.createDanMuView(battleHolder);
    ASSERT_EQ(battleHolder->childCount(), 1u);
    const View* battleView = battleHolder->GetChild(0)->GetComponent<View>();
    ASSERT_NE(battleView, nullptr);
    EXPECT_EQ(battleView->lines.size(), 4u);
    EXPECT_FLOAT_EQ(battleView->gameObject()->localPosition().x, 360.f) << "the comments enter at the screen's right edge";
    EXPECT_EQ(battleView->gameObject()->GetComponent<plat::UIPanel>()->depth(), battle->GetComponent<BasePanel>()->GetMaxDepth() + 1);
    // The battle panel and its view go before the board opens, so the events below reach only the
    // board's view.
    ui->Destroy(PANEL_ID::BattlePanel2);
    Frame();

    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    View* view = BoardView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->lines.size(), 4u) << "the board's 120-high area with 30-high lanes";
    // Cut from four lanes to three so that the fourth comment has no empty lane left and must go
    // back to lane 0.
    view->lines.resize(3);
    for (const char* text : {"一", "二", "三", "四"}) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowDanMu, EventParam(std::string(text)));
    std::vector<ZhenYingZhanDanMuCell*> flying = Comments(*view);
    ASSERT_EQ(flying.size(), 4u);
    const int lanes[] = {0, 1, 2, 0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(flying[i]->line, lanes[i]) << i;
        // Lanes run downwards from the top of the view, 30 apart: lane 2 lies at y = -60.
        EXPECT_FLOAT_EQ(flying[i]->gameObject()->localPosition().y, -30.f * float(lanes[i]));
        EXPECT_NEAR(flying[i]->speed, 2.f, 0.2f + 1e-5f);
    }
    // Each entry counts the comments now in that lane; lane 0 holds the first and the fourth.
    EXPECT_EQ(view->lines, (std::vector<int>{2, 1, 1}));

    // A comment leaves only once x + its width is below minus the area's width.
    ZhenYingZhanDanMuCell* first = flying[0];
    // The reference can be asked after the object is gone, which the raw pointer in first cannot;
    // it is what the checks below use.
    const plat::ObjRef firstObj(first->gameObject());
    first->speed = 10;
    const float width = first->txtDesc->printedSize().x;
    ASSERT_GT(width, 0.f);
    // Placed one step of 10 before the edge. The first step brings x + width to exactly -720,
    // which is not yet below it; the second passes it, and the comment goes and gives its place in
    // lane 0 back.
    first->gameObject()->SetLocalPosition({-720.f - width + 10.f, 0, 0});
    Step();
    EXPECT_TRUE(firstObj.Get()) << "exactly at minus the width it still shows";
    EXPECT_EQ(view->lines[0], 2);
    Step();
    EXPECT_FALSE(firstObj.Get());
    EXPECT_EQ(view->lines[0], 1);
}

TEST_F(CampWarBoardTest, CommentsReleasedWhileHiddenWaitForTheHolder) {
    Receive(Day2());
    ASSERT_TRUE(OpenBoard());
    // This click switches the comments off, so the holder is hidden when the event arrives.
    Click(Find(std::string(kBoard) + "btns/checkDanMu"));
    View* view = BoardView();
    ASSERT_NE(view, nullptr);
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowDanMu, EventParam(std::string("隐藏时")));
    // The comment is created at once even though nothing shows; only its movement waits for the
    // holder.
    ASSERT_EQ(Comments(*view).size(), 1u);
    plat::GameObject* comment = Comments(*view)[0]->gameObject();
    Step();
    Step();
    EXPECT_FLOAT_EQ(comment->localPosition().x, 0.f) << "a hidden comment stays still";
    Click(Find(std::string(kBoard) + "btns/checkDanMu"));
    Step();
    // Comments move to the left, so after a single visible step x is already negative.
    EXPECT_LT(comment->localPosition().x, 0.f);
}

TEST_F(CampWarBoardTest, StreakTextsPrintNamesAsTyped) {
    struct Case {
        int streak;
        const char* ending;
    };
    // Only streaks of exactly 3, 5, 7, 10 and 12 have their own phrase. The numbers between them,
    // and 13 beyond the last, end in a plain full stop.
    for (const Case& c : {Case{3, "，大杀特杀！"}, Case{4, "。"}, Case{5, "，主宰战场！"}, Case{6, "。"}, Case{7, "，无人能挡！"},
                          Case{10, "，如神一般！"}, Case{11, "。"}, Case{12, "，已经超神！"}, Case{13, "。"}})
        EXPECT_EQ(ZhenYingZhanDanMuManager::GetLianShengDesc(c.streak), c.ending) << c.streak;
    // No board is open here, so announced news does reach the announcement list, unlike in the
    // feeder test.
    Receive(News({Entry("[ff0000]红", 5, true)}));
    ASSERT_EQ(ui->paoMaDengList.size(), 1u);
    const std::string shown = ui->paoMaDengList[0];
    // The player's name looks like a colour tag. It must still be there after markup is stripped,
    // which shows that it is printed as text and not taken as a colour. rfind from position 0
    // returning 0 means "starts with".
    EXPECT_EQ(plat::TextMeasurer::StripMarkup(shown).rfind("[ff0000]红在会战中取得5连胜", 0), 0u) << shown;
}

} // namespace
