#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/localStorage.h"
#include "platform/runtime/Runtime.h"
#include "support/ClientGame.h"

using testsupport::ClientGame;

namespace {

const std::string kRelink = "网络连接断开,是否重新连接？";

class SessionTest : public ::testing::Test, public ClientGame {
protected:
    SessionTest() {
        game().evt->AddListener(GameEventTypeDefine::NetConnectError,
                                CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                    lossEvents.push_back(std::any_cast<std::string>(p));
                                }));
    }
    // Connected and logged in (the login request is the first one on the wire).
    void Online() {
        Connect();
        session().AcceptOpen();
        Frame();
    }
    std::vector<std::string> lossEvents;
};

TEST_F(SessionTest, LoginGoesOutTheFrameAfterOpenAfterADueHeartbeat) {
    Advance(11); // more than 10 s of game time: the first heartbeat is due at once
    game().loginName = "player1";
    game().serverType = 3;
    game().age = 19;
    Connect();
    EXPECT_EQ(session().LastAddress(), "ws://127.0.0.1:11001");
    session().AcceptOpen();
    EXPECT_TRUE(session().Requests().empty()); // the open only marks the login as due
    EXPECT_EQ(ui().calls.back(), "RemoveRelinkPanel");
    Frame();
    ASSERT_EQ(session().PktIds(), (std::vector<int>{-1, 0}));
    const auto login = session().RequestJson()[1];
    EXPECT_EQ(login["userName"], "player1");
    EXPECT_EQ(login["plat"], 3);
    EXPECT_EQ(login["year"], 19);
    EXPECT_EQ(login["chanelId"], "0");
    Frame();
    EXPECT_EQ(session().Requests().size(), 2u); // once per opening
}

TEST_F(SessionTest, LoginCarriesTheAdTagWhenOneIsSet) {
    game().adTag = "ad77";
    Online();
    ASSERT_EQ(session().PktIds(), (std::vector<int>{0})); // under 10 s: no heartbeat yet
    EXPECT_EQ(session().RequestJson()[0]["chanelId"], "ad77");
}

TEST_F(SessionTest, CounterRunsAcrossReconnectsAndDroppedRequestsUseNone) {
    const int before = game().dataPool->pktIndex;
    Connect();
    Advance(1);
    LoginWorldPacket early;
    game().Send(early); // still opening: dropped
    EXPECT_FLOAT_EQ(game().sendPktTime, float(runtime().clock().time)); // recorded all the same
    EXPECT_EQ(game().dataPool->pktIndex, before);
    session().AcceptOpen();
    Frame();
    LoginWorldPacket world;
    game().Send(world);
    session().ServerClose();
    Frame();
    ASSERT_EQ(ui().ConfirmCount(kRelink), 1);
    ui().PressOK(); // reconnect to the same server
    EXPECT_EQ(session().SocketCount(), 2);
    EXPECT_EQ(session().LastAddress(), "ws://127.0.0.1:11001");
    EXPECT_FALSE(game().firstInit);
    session().AcceptOpen();
    Frame();
    std::vector<int> pIn;
    for (const auto& r : session().RequestJson()) pIn.push_back(r["pIn"].get<int>() - before);
    EXPECT_EQ(session().PktIds(), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(pIn, (std::vector<int>{1, 2, 3}));
}

TEST_F(SessionTest, ALossAsksOnceAndCancelLogsOut) {
    Online();
    game().dataPool->SetServerTime(1700000000000);
    session().ServerClose(1006, "gone");
    EXPECT_EQ(lossEvents, (std::vector<std::string>{"logicserver"}));
    EXPECT_FALSE(game().net->Connected());
    EXPECT_TRUE(ui().confirms.empty()); // asked by the frame's connection check
    Frame();
    Frame();
    ASSERT_EQ(ui().confirms.size(), 1u);
    const auto& q = ui().confirms[0];
    EXPECT_EQ(q.desc, kRelink);
    EXPECT_EQ(q.title, "提示");
    EXPECT_EQ(q.ok, "确认");
    EXPECT_EQ(q.cancel, "取消");
    ui().PressCancel();
    EXPECT_EQ(runtime().activeSceneName(), "RestartScene");
    EXPECT_EQ(GameMain::CurLoadLevelName, "RestartScene");
    ASSERT_EQ(GameMain::instance, &game()); // survives the scene change
    EXPECT_TRUE(game().forceOut);
    EXPECT_FALSE(game().firstInit);
    EXPECT_TRUE(game().dataPool->firstLoginIn);
    const long long stored = std::stoll(localStorage::getItem("logoutTime"));
    EXPECT_GE(stored, 1700000000000);
    EXPECT_LT(stored, 1700000000000 + 5000);
}

TEST_F(SessionTest, LogoutKickAndSuppressedQuestion) {
    // Logout: the client's own close reports nothing.
    Online();
    game().Quit();
    EXPECT_TRUE(session().ClientClosed());
    Frame(); // the closed callback arrives
    Frame();
    EXPECT_TRUE(lossEvents.empty());
    EXPECT_TRUE(ui().confirms.empty());

    // Kicked out: the event, no question, ifLinkAgain untouched.
    game().forceOut = false;
    Online();
    game().dataPool->tixiaxian = true;
    game().ifLinkAgain = false;
    session().ServerClose();
    Frame();
    EXPECT_EQ(lossEvents.size(), 1u);
    EXPECT_TRUE(ui().confirms.empty());
    EXPECT_FALSE(game().ifLinkAgain);

    // ifLinkAgain false suppresses exactly one question.
    game().dataPool->tixiaxian = false;
    Online();
    session().Fail("reset");
    Frame();
    EXPECT_TRUE(ui().confirms.empty());
    EXPECT_TRUE(game().ifLinkAgain);
    Online();
    session().ServerClose();
    Frame();
    EXPECT_EQ(ui().ConfirmCount(kRelink), 1);
    EXPECT_EQ(lossEvents.size(), 3u);
}

TEST_F(SessionTest, LateClosesOfReleasedConnectionsStillReportTheLoss) {
    // A minor's play time ends: the session is replaced, its late close is kept from asking.
    Online();
    game().ifLinkAgain = false;
    game().DestroyLogicNet();
    EXPECT_FALSE(game().net->Connected());
    EXPECT_EQ(game().net->serverName, "logicserver");
    Frame();
    Frame();
    EXPECT_EQ(lossEvents.size(), 1u);
    EXPECT_TRUE(ui().confirms.empty());

    // A silent connection: nothing came back for more than 5 s after a request (an iOS build's rule).
    game().platId = PlatDefine::Plat_IOS_Offical;
    Online();
    game().dataPool->UpdateModels(R"({"pd":1009})");
    Advance(0.5);
    LoginWorldPacket world;
    game().Send(world);
    game().CheckReconnect();
    EXPECT_TRUE(game().net->Connected());
    Advance(5.5);
    game().CheckReconnect();
    EXPECT_FALSE(game().net->Connected());
    EXPECT_EQ(game().sendPktTime, 0);
    Frame();
    Frame();
    EXPECT_EQ(ui().ConfirmCount(kRelink), 1);

    // The late close of a released connection never closes the one that replaced it.
    ui().PressOK();
    session().AcceptOpen();
    Frame();
    game().DestroyNet();
    game().LinkServer(); // opening before the old socket reported its end
    Frame();
    Frame();
    EXPECT_EQ(session().SocketCount(), 4);
    EXPECT_TRUE(session().Opening());
    EXPECT_FALSE(session().ClientClosed());
}

TEST_F(SessionTest, SecondLinkWhileOpeningIsIgnored) {
    Connect();
    Connect();
    EXPECT_EQ(session().SocketCount(), 1);
    session().Fail("refused");
    Connect();
    EXPECT_EQ(session().SocketCount(), 2);
}

TEST_F(SessionTest, HeartbeatAtMostOncePerFrameAfterMoreThanTenSeconds) {
    Online();
    session().ClearRequests();
    const float loginSent = game().sendPktTime;
    Advance(9.9);
    EXPECT_TRUE(session().Requests().empty());
    Frame(30.0); // a long frame still sends one
    EXPECT_EQ(session().PktIds(), (std::vector<int>{-1}));
    EXPECT_EQ(game().sendPktTime, loginSent); // the heartbeat bypasses Send
    const float sent = game().net->heatTime;
    runtime().clock().time = sent + 9.99;
    Frame(0.0);
    EXPECT_EQ(session().Requests().size(), 1u);
    Frame(0.02);
    EXPECT_EQ(session().PktIds(), (std::vector<int>{-1, -1}));
    EXPECT_FALSE(session().RequestJson()[1].contains("showWaitingPanel"));
}

TEST_F(SessionTest, CaptureWritesTimedRequestsOnKeyS) {
    Online();
    session().ClearRequests();
    game().net->saveData = true;
    runtime().clock().time = 100.0;
    game().net->linkStartTime = 100.0f;
    runtime().clock().time = 101.5;
    LoginWorldPacket a;
    game().Send(a);
    runtime().clock().time = 102.25;
    game().SendStringPacket("raw"); // not captured: only requests are
    LoginWorldPacket b;
    game().Send(b);
    const std::vector<std::string> sent = session().Requests();
    ASSERT_EQ(sent.size(), 3u);
    runtime().input().PressKey("s");
    Frame(0.0);
    const auto file = folders().ReadFile(NetWebSocket::kCaptureFile);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, "1.5|" + sent[0] + "#2.25|" + sent[2]);
}

TEST_F(SessionTest, CaptureIsOffInTheShippedSettings) {
    Online();
    EXPECT_FALSE(game().net->saveData);
    runtime().input().PressKey("s");
    Frame();
    EXPECT_FALSE(folders().Exists(NetWebSocket::kCaptureFile));
}

} // namespace
