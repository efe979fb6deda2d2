/*
 * Drives the client's root object from outside: the tests feed it key presses, native messages,
 * socket messages or stretches of time, then read the effect from recorded dialogs, requests and
 * public fields. Messages from the native layer are delivered during Inject itself, whereas socket
 * messages wait for the next Frame. Clocks and counters may already have moved when a test begins,
 * so the timing tests read them first and compare against that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/FrameCenterManager.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/SDKManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"

using testsupport::ClientGame;

namespace {

class GameMainTest : public ::testing::Test, public ClientGame {};

class QuitCounter : public plat::Component {
public:
    PLAT_COMPONENT(QuitCounter)
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

TEST_F(GameMainTest, CreationAsksTheNativeLayerAndSurvivesSceneChanges) {
    EXPECT_EQ(GameMain::instance, &game());
    // The whole list is compared, so a missing, extra or reordered request fails here.
    EXPECT_EQ(native().RequestNames(),
              (std::vector<std::string>{"GetNotchSize", "GetQQInstalled", "GetWeiXinInstalled", "getDeviceID", "getCAID"}));
    EXPECT_EQ(FrameCenterManager::instance, game().frameCenter.get());
    EXPECT_EQ(FrameCenterManager::fixInstance, game().fixFrameCenter.get());
    EXPECT_EQ(EventCenter::instance, game().evt.get());
    EXPECT_EQ(DataPool::instance, game().dataPool.get());
    EXPECT_EQ(game().targetFrameRate, 60);
    EXPECT_EQ(game().channelId, "0");
    runtime().LoadScene("RestartScene");
    ASSERT_NE(runtime().FindRoot("GameMain"), nullptr);
    EXPECT_EQ(GameMain::instance, &game());
}

TEST_F(GameMainTest, BackKeyClosesTopPanelElseCancelsTheDialogElseAsksToExit) {
    // Panel and dialog are open together, so the first press must pick one: it closes the panel
    // and leaves cancels at 0. The dialog is reached by the second press.
    ui().OpenPanel(59);
    int cancels = 0;
    ui().CreateConfirmPanel("q", {}, {}, CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++cancels; }),
                            {}, "t", "o", "c");
    runtime().input().PressBack();
    Frame();
    EXPECT_TRUE(ui().openPanels.empty());
    EXPECT_EQ(cancels, 0);

    runtime().input().PressBack();
    Frame();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(ui().confirms.size(), 1u);

    runtime().input().PressBack();
    Frame();
    // An answered dialog stays in the confirms record, which still held one entry after the
    // cancel, so the exit question is entry 1.
    ASSERT_EQ(ui().confirms.size(), 2u);
    const auto& q = ui().confirms[1];
    EXPECT_EQ(q.desc, "是否要退出游戏?");
    EXPECT_EQ(q.title, "提示");
    EXPECT_EQ(q.ok, "确认");
    EXPECT_EQ(q.cancel, "取消");
    EXPECT_FALSE(q.Cancel);
    ui().PressOK();
    EXPECT_TRUE(runtime().quitRequested());
}

// The exit question's OK quits at once; the host's loop then ends and quits as it does on every
// way out. A quit step that stores or sends must run once all the same.
TEST_F(GameMainTest, ExitQuestionOkRunsEveryQuitStepOnce) {
    auto* counter = runtime().Create("Counter")->AddComponent<QuitCounter>();
    Frame();
    runtime().input().PressBack();
    Frame();
    ASSERT_EQ(ui().confirms.size(), 1u);
    ui().PressOK();
    EXPECT_EQ(counter->quits, 1);
    Frame();
    // The quit steps already ran inside PressOK, as the count of 1 before the last Frame shows;
    // this second Quit must leave it at 1.
    runtime().Quit(); // the host, after its last frame
    EXPECT_EQ(counter->quits, 1);
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(GameMainTest, BackKeyOnTheChannelSdkPlatformHandsOverToTheSdk) {
    std::vector<std::string> sdkCalls;
    game().sdkManager->norvel = [&](const std::string& m, const std::string&) { sdkCalls.push_back(m); };
    game().platId = PlatDefine::Plat_QuDao;
    runtime().input().PressBack();
    Frame();
    EXPECT_EQ(sdkCalls, (std::vector<std::string>{"Exit"}));
    EXPECT_TRUE(ui().confirms.empty());
}

TEST_F(GameMainTest, NativeMessagesSplitOnTheSeparator) {
    std::vector<std::pair<std::string, std::string>> got;
    MobileMessageTool::SetHandler([&](const std::string& c, const std::string& p) { got.emplace_back(c, p); });
    // The piece between the first two separators becomes the parameter: OnCut%%one%%two yields one
    // and drops two. With no separator, or nothing after it, the parameter is empty.
    for (const char* msg : {"OnDeviceID%%abc", "OnNoParam", "OnCut%%one%%two", "OnEmpty%%"})
        native().Inject("GameMain", "GetMobileMessage", msg);
    // The handler is static and its lambda refers to the local got, so it has to be removed before
    // the test returns.
    MobileMessageTool::SetHandler(nullptr);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"OnDeviceID", "abc"}, {"OnNoParam", ""}, {"OnCut", "one"}, {"OnEmpty", ""}}));
}

TEST_F(GameMainTest, SdkResultsReachTheHelperOfThePlatform) {
    std::vector<std::string> norvel, leWan;
    game().sdkManager->norvel = [&](const std::string& m, const std::string& t) { norvel.push_back(m + ":" + t); };
    game().sdkManager->leWan = [&](const std::string& m, const std::string& t) { leWan.push_back(m + ":" + t); };
    native().Inject("GameMain", "OnSDKLoginResult", "x"); // platform 2: ignored
    // The platform is still the one whose login result was dropped, yet the pay result reaches
    // norvel: the two messages are not routed by the same condition.
    native().Inject("GameMain", "OnSDKPayResult", "p");
    game().platId = PlatDefine::Plat_LeWan;
    native().Inject("GameMain", "OnSDKLoginResult", "l");
    game().platId = PlatDefine::Plat_QuDao;
    native().Inject("GameMain", "OnSDKLoginResult", "n");
    EXPECT_EQ(norvel, (std::vector<std::string>{"OnSDKPayResult:p", "OnSDKLoginResult:n"}));
    EXPECT_EQ(leWan, (std::vector<std::string>{"OnSDKLoginResult:l"}));
}

TEST_F(GameMainTest, FrameRateFigureChangesOnlyAfterHalfASecond) {
    game().fps = 0;
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(game().fps, 0);
    const double from = game().lastInterval;
    // Frames already counted in the current window belong to the figure, so the expected count
    // starts from the game's own. Six frames over 0.6 s, for example, give 10.
    int frames = game().frames;
    while (runtime().clock().realtimeSinceStartup <= from + 0.5) {
        Frame(0.1);
        ++frames;
    }
    EXPECT_NEAR(game().fps, frames / (runtime().clock().realtimeSinceStartup - from), 1e-3);
    EXPECT_EQ(game().frames, 0);
}

TEST_F(GameMainTest, ScriptTickWaitsForMoreThanASecondOfRealTime) {
    Advance(0.9);
    EXPECT_EQ(game().lastLuaTickTime, 0);
    while (runtime().clock().realtimeSinceStartup <= 1.0) Frame(0.05);
    const double first = runtime().clock().realtimeSinceStartup;
    EXPECT_EQ(game().lastLuaTickTime, first);
    Frame(3.0); // a long pause: one tick
    EXPECT_EQ(game().lastLuaTickTime, first + 3.0);
    // The tick stored the present time, not first + 1.0. With the latter, 2.5 s would now be
    // outstanding and this frame would tick again; as it is, 0.5 s has passed.
    Frame(0.5);
    EXPECT_EQ(game().lastLuaTickTime, first + 3.0);
}

TEST_F(GameMainTest, DrainRoutesInArrivalOrderAndSkipsBadMessages) {
    Connect();
    session().AcceptOpen();
    Frame();
    std::vector<std::string> seen;
    game().dataPool->SetRoute(1009, [&](DataPool&, const nlohmann::json& m) { seen.push_back("route" + m.value("n", std::string())); });
    // The message has no such key, so at() throws, which is how this route rejects it.
    game().dataPool->SetRoute(1010, [&](DataPool&, const nlohmann::json& m) { (void)m.at("missing").get<int>(); });
    for (int pd : {1009, 1010})
        game().evt->AddListener(pd, CallBackFunctionWithObject::Keyed(this, uintptr_t(pd), [&, pd](const EventParam& p) {
                                    // any_cast matches the exact type, so the event must carry a
                                    // const nlohmann::json*; a json value or a non-const pointer
                                    // would throw.
                                    const auto* msg = std::any_cast<const nlohmann::json*>(p);
                                    seen.push_back("event" + std::to_string(pd) + msg->value("n", std::string()));
                                }));
    testsupport::LogCapture log;
    for (const char* m : {R"({"pd":1009,"n":"1"})", "not json", R"({"n":"x"})", "", R"({"pd":1010})", R"({"pd":1009,"n":"2"})"})
        session().Inject(m);
    EXPECT_TRUE(seen.empty());
    Frame();
    // The message its route rejected is skipped whole: no event either.
    EXPECT_EQ(seen, (std::vector<std::string>{"route1", "event10091", "route2", "event10092"}));
    // Four of the six messages are bad but three errors are logged: one of them is dropped without
    // an error line.
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_FLOAT_EQ(game().receivePktTime, float(runtime().clock().time));
}

TEST_F(GameMainTest, FixedStepsRunTheFixedStepCallbacks) {
    int fixed = 0, perFrame = 0;
    game().fixFrameCenter->AddListener(game().gameObject(), CallFunction::Keyed(this, 1, [&] { ++fixed; }));
    game().frameCenter->AddListener(game().gameObject(), CallFunction::Keyed(this, 2, [&] { ++perFrame; }));
    // Time left over from earlier frames counts towards the next fixed step. With 0 carried, 0.05
    // / 0.02 gives 2 steps; with 0.015 carried, 0.065 / 0.02 gives 3.
    const double carried = runtime().clock().fixedAccumulator;
    Frame(0.05); // 0.02 s fixed steps
    EXPECT_EQ(fixed, int((carried + 0.05) / 0.02));
    EXPECT_EQ(perFrame, 1);
}

} // namespace
