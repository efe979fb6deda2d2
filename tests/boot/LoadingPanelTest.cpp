#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "SceneGame.h"
#include "boot/loading/LoadingPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/LoadManager.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "support/LogCapture.h"
#include "ui/widgets/RateBar.h"

using testsupport::SceneGame;

namespace {
constexpr int kTables = 200;

int Bar(LoadingPanel* p) { return p && p->rateBar ? p->rateBar->now : -1; }
std::string BarText(LoadingPanel* p) { return p && p->rateBar && p->rateBar->txt ? p->rateBar->txt->text() : ""; }
int Count(const std::vector<int>& ids, int id) { return int(std::count(ids.begin(), ids.end(), id)); }

// A game signed in on the start scene whose login reply has opened the loading screen.
struct LoggedIn : SceneGame {
    explicit LoggedIn(bool fakeTables = true) {
        if (fakeTables) {
            // 200 tables of no rows, so the bar's arithmetic is the whole story.
            LoadingPanel::createData = [](std::vector<std::string>& urls, std::vector<void*>& pools) {
                for (int i = 0; i < kTables; ++i) {
                    urls.push_back("Config/Fake" + std::to_string(i));
                    pools.push_back(nullptr);
                }
            };
            StaticDataPool::instance->SetTextSource([](const std::string&) { return std::optional<std::string>(""); });
        }
        Login();
    }

    void Login() {
        Connect();
        session().Inject(R"({"pd":1000,"a":true,"roleName":"tester"})");
        Frame(); // the reply is routed and the loading scene replaces the start scene
    }

    void EndStartData() {
        session().Inject(R"({"pd":1139})");
        Frame();
    }

    // Frames until the panel has loaded its templates list (the banned-word download is over).
    void PastDownload() {
        ASSERT_TRUE(FramesUntil([&] { return loading() && !loading()->perLoadPb.empty(); }));
    }

    void UntilBarFull() {
        ASSERT_TRUE(FramesUntil([&] { return Bar(loading()) == LoadingPanel::kTotal; }));
    }

    bool ReachedMainScene() {
        return FramesUntil([&] { return runtime().activeSceneName() == "MainScene" && !loading(); }, 5);
    }
};
} // namespace

TEST(LoadingPanel, BarValueEveryFrameThenTheMainSceneAfterTheEndOfTheStartData) {
    LoggedIn g;
    EXPECT_EQ(g.runtime().activeSceneName(), "PreLoadScene");
    EXPECT_EQ(GameMain::CurLoadLevelName, "MainScene");
    EXPECT_EQ(Bar(g.loading()), 0);
    g.session().ClearRequests();

    // The task starts before the first frame's task step, which already takes its second step.
    for (int f = 1; f <= 9; ++f) {
        g.Frame();
        ASSERT_EQ(Bar(g.loading()), f + 1) << "climb frame " << f;
    }
    // One table a frame; every fifth moves the bar by one point.
    for (int t = 1; t <= kTables; ++t) {
        g.Frame();
        ASSERT_EQ(g.loading()->loadIndex, size_t(t));
        ASSERT_EQ(Bar(g.loading()), 10 + t / 5) << "table " << t;
    }
    EXPECT_EQ(Bar(g.loading()), 50);
    g.PastDownload();
    EXPECT_EQ(Bar(g.loading()), 51); // the first template, in the frame the download was seen done
    for (int t = 2; t <= 5; ++t) {
        g.Frame();
        ASSERT_EQ(Bar(g.loading()), 50 + t);
    }
    EXPECT_EQ(Count(g.session().PktIds(), 2), 0);
    for (int v = 56; v <= 100; ++v) {
        g.Frame();
        ASSERT_EQ(Bar(g.loading()), v);
    }
    EXPECT_EQ(Count(g.session().PktIds(), 2), 1) << "one world login";
    EXPECT_FALSE(g.game().dataPool->callLogin);
    EXPECT_EQ(BarText(g.loading()), "100/100");

    // Held back until the server says the start-up data is complete.
    for (int i = 0; i < 30; ++i) g.Frame();
    EXPECT_EQ(g.runtime().activeSceneName(), "PreLoadScene");
    g.game().forceOut = true;
    g.EndStartData();
    EXPECT_TRUE(g.ReachedMainScene());
    EXPECT_FALSE(g.game().forceOut);
    EXPECT_EQ(Count(g.session().PktIds(), 2), 1);
}

// Every template of the preload list is shipped: a missing one is an error line at each login.
TEST(LoadingPanel, EveryPreloadedTemplateIsShipped) {
    LoggedIn g;
    testsupport::LogCapture log;
    g.PastDownload();
    ASSERT_EQ(g.loading()->perLoadPb.size(), 5u);
    for (int t = 2; t <= 5; ++t) g.Frame();
    EXPECT_EQ(g.loading()->loadIndex, 5u);
    EXPECT_FALSE(log.Contains("not found")) << (log.Errors().empty() ? "" : log.Errors().front());
}

TEST(LoadingPanel, EndOfStartDataBeforeTheBarIsFullLetsTheSceneInRightAfter100) {
    LoggedIn g;
    g.PastDownload();
    ASSERT_LT(Bar(g.loading()), 100);
    g.EndStartData();
    EXPECT_TRUE(g.loading()->blStartPacketEnd);
    while (Bar(g.loading()) < 100) {
        ASSERT_FALSE(g.loading()->op->allowSceneActivation);
        g.Frame();
    }
    EXPECT_FALSE(g.loading()->op->allowSceneActivation) << "not in the frame that shows 100";
    g.Frame();
    EXPECT_TRUE(g.loading()->op->allowSceneActivation);
    EXPECT_TRUE(g.ReachedMainScene());
}

TEST(LoadingPanel, RetryShowsTwentySecondsAfterTheWorldLoginAndLogsOutToTheStartScene) {
    LoggedIn g;
    g.PastDownload();
    ASSERT_TRUE(g.FramesUntil([&] { return g.loading()->startPktTime > 0; }));
    const float sent = g.loading()->startPktTime;
    plat::GameObject* retry = g.loading()->btnRetry.Get();
    ASSERT_NE(retry, nullptr);
    while (GameTimeNow() < sent + 19.9f) {
        g.Frame();
        ASSERT_FALSE(retry->activeSelf()) << "at " << GameTimeNow() - sent << " s";
    }
    g.Advance(0.2);
    EXPECT_TRUE(retry->activeSelf());

    g.loading()->BtnClick(nullptr); // anything but the button is ignored
    EXPECT_EQ(g.runtime().activeSceneName(), "PreLoadScene");
    std::vector<std::string> scenes;
    g.runtime().AddSceneLoadedListener([&](const std::string& name) { scenes.push_back(name); });
    g.loading()->BtnClick(retry);
    EXPECT_TRUE(g.game().forceOut);
    EXPECT_TRUE(g.session().ClientClosed());
    g.Frame();
    EXPECT_EQ(scenes, (std::vector<std::string>{"RestartScene", "StartScene"}));
    EXPECT_EQ(g.runtime().FindRoot("GameMain"), g.game().gameObject()) << "one root object throughout";
}

TEST(LoadingPanel, WithoutAWorldLoginOfItsOwnTheRetryCountsFromTheStartOfThePass) {
    SceneGame g;
    g.Advance(30); // long after the application started
    const float start = GameTimeNow();
    LoadManager::LoadSceen("MainScene");
    g.Frame();
    ASSERT_TRUE(g.FramesUntil([&] { return Bar(g.loading()) == 100; }, 5000));
    plat::GameObject* retry = g.loading()->btnRetry.Get();
    EXPECT_EQ(g.loading()->startPktTime, 0);
    while (GameTimeNow() < start + 19.9f) {
        g.Frame();
        ASSERT_FALSE(retry->activeSelf()) << "at " << GameTimeNow() - start << " s";
    }
    g.Advance(0.2);
    EXPECT_TRUE(retry->activeSelf());
}

TEST(LoadingPanel, SecondLoginLoadsNoTablesAndKeepsEachBannedWordOnce) {
    LoggedIn g(false);
    g.WriteBannedWords("甲、乙、、甲、丙");
    const size_t tables = [&] {
        g.Frame();
        EXPECT_TRUE(g.FramesUntil([&] { return !g.loading()->dataUrl.empty(); }));
        return g.loading()->dataUrl.size();
    }();
    EXPECT_GT(tables, 40u);
    g.PastDownload();
    // The shipped word table comes first; the download adds each new word once.
    std::vector<std::string> words = StaticDataPool::instance->pbzList;
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(words.end() - 3, words.end()), (std::vector<std::string>{"甲", "乙", "丙"}));
    g.UntilBarFull();
    g.EndStartData();
    ASSERT_TRUE(g.ReachedMainScene());

    g.game().Quit();
    g.Frame(); // the restart scene hands over to the start scene
    ASSERT_EQ(g.runtime().activeSceneName(), "StartScene");
    g.WriteBannedWords("乙、丁");
    g.Login();
    ASSERT_NE(g.loading(), nullptr);
    g.PastDownload();
    EXPECT_TRUE(g.loading()->dataUrl.empty());
    EXPECT_EQ(Bar(g.loading()), 11) << "10 of the climb, then straight to the first template";
    words.push_back("丁");
    EXPECT_EQ(StaticDataPool::instance->pbzList, words);
}

TEST(LoadingPanel, APassCutShortLeavesItsRemainingTablesToTheNext) {
    LoggedIn g(false);
    ASSERT_TRUE(g.FramesUntil([&] { return g.loading()->loadIndex >= 30; }));
    const size_t total = g.loading()->dataUrl.size();
    const size_t loaded = g.loading()->loadIndex;
    LoadManager::LoadSceen("MainScene"); // a second login reply, say
    g.Frame();
    ASSERT_TRUE(g.FramesUntil([&] { return g.loading() && !g.loading()->dataUrl.empty(); }));
    EXPECT_EQ(g.loading()->dataUrl.size(), total - loaded);
}

TEST(LoadingPanel, ABannedWordListThatFailsAddsNothing) {
    LoggedIn g; // no list on the content server: a 404 page is no list
    g.PastDownload();
    EXPECT_TRUE(StaticDataPool::instance->pbzList.empty());
}

TEST(LoadManager, DropsEveryDelayedCallAndTheLoadingPanelLeavesTheBusWithItsScene) {
    LoggedIn g;
    g.Frame(); // the panel's first frame: it listens from now on
    LoadingPanel* panel = g.loading();
    ASSERT_NE(panel, nullptr);
    const CallBackFunctionWithObject listener(panel, &LoadingPanel::OnStartPacketEnd);
    auto listeners = [&] { return EventCenter::instance->dicArray.GetFunctions(1139); };
    ASSERT_TRUE(listeners() && listeners()->Contain(listener) >= 0);

    TimeLine::GetInstance()->AddTimeEvent(
        TimeLineCall::Keyed(nullptr, 1, [](const EventParam&) { ADD_FAILURE() << "a dropped call ran"; }), 1, {},
        g.game().gameObject());
    LoadManager::LoadBattleSceen("BattleScene");
    EXPECT_EQ(TimeLine::GetInstance()->PendingCount(), 0u);
    EXPECT_EQ(GameMain::CurLoadLevelName, "BattleScene");
    EXPECT_EQ(g.runtime().activeSceneName(), "BattleLoadScene");
    g.Advance(2);
    EXPECT_LT(listeners()->Contain(listener), 0);
}
