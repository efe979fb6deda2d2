// The session against the sandbox's game server over a real WebSocket on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "sandbox/Sandbox.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"

using testsupport::ClientGame;

namespace {

const std::string kRelink = "网络连接断开,是否重新连接？";

// Login gets the clock and a session key; the enter-world request makes the server close.
const std::string kScript = R"({"rules":[
  {"on":0,"do":[{"send":{"pd":1006,"a":"$now","b":"$key"}}]},
  {"on":2,"do":[{"close":1000}]}]})";

// Runs client and server in one process. Requests are recorded by the sandbox and counted on
// across connections, so a test addresses them by index: 0 and 1 on the first connection, 2 for
// the login after a reconnect.
class SandboxSessionTest : public ::testing::Test, public ClientGame {
protected:
    SandboxSessionTest() : ClientGame(Net::Real) {
        sandbox::SandboxConfig config;
        config.root = CLIENT_SOURCE_DIR "/sandbox/content";
        config.gameScript = kScript;
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        // ASSERT macros cannot be used in a constructor, so the result is kept and each test
        // asserts it before connecting.
        started = sb->Start(&error);
        EXPECT_TRUE(started) << error;
        game().evt->AddListener(GameEventTypeDefine::NetConnectError,
                                CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++losses; }));
    }
    // Stops the server in the destructor body, while the members and the client game still exist.
    ~SandboxSessionTest() override { sb->Stop(); }

    // Frames without game time passing (no heartbeats) until `done` or 5 s of wall time.
    bool Pump(const std::function<bool()>& done) {
        // The limit uses the wall clock because Frame(0.0) leaves game time standing still and
        // could never reach one.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame(0.0);
            std::this_thread::yield();
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.0);
    }
    nlohmann::json Recorded(size_t i) { return nlohmann::json::parse(sb->GameRequests().at(i)); }
    // Logs in on a fresh connection and waits until the server's key is in use.
    void LogIn(size_t requestsBefore) {
        ASSERT_TRUE(Pump([&] { return sb->GameRequests().size() > requestsBefore; }));
        EXPECT_EQ(Recorded(requestsBefore)["request"]["pktId"], 0);
        ASSERT_TRUE(Pump([&] { return game().dataPool->key != game().dataPool->defaultKey; }));
    }

    std::unique_ptr<sandbox::Sandbox> sb;
    bool started = false;
    int losses = 0;
};

TEST_F(SandboxSessionTest, ServerCloseAsksOnceOkLogsInAgainCancelLogsOut) {
    ASSERT_TRUE(started);
    Connect(sb->GamePort());
    LogIn(0);
    LoginWorldPacket world;
    game().Send(world);
    // The scripted close reaches the client some frames after the request, so the question is
    // waited for.
    ASSERT_TRUE(Pump([&] { return !ui().confirms.empty(); }));
    // Further frames give a second question or a second loss event time to appear before the
    // counts are checked.
    Frames(20);
    EXPECT_EQ(ui().ConfirmCount(kRelink), 1);
    EXPECT_EQ(losses, 1);
    // The request after pd 1006 was signed with the connection's key.
    const auto second = Recorded(1);
    const int keyTime = second["request"]["keyTime"];
    // The signature is the first six hex digits of SHA-1 over the key followed by the key time in
    // decimal.
    EXPECT_EQ(second["request"]["key"],
              plat::Crypto::Sha1Hex(second["key"].get<std::string>() + std::to_string(keyTime), true).substr(0, 6));

    // OK alone must bring the login about: the test sends nothing itself before request 2 arrives.
    ui().PressOK();
    LogIn(2);
    EXPECT_NE(Recorded(2)["conn"], Recorded(0)["conn"]);
    // The request counter belongs to the game and not to the connection, so it goes on by one
    // instead of starting again.
    EXPECT_EQ(Recorded(2)["request"]["pIn"].get<int>(), Recorded(1)["request"]["pIn"].get<int>() + 1);
    LoginWorldPacket again;
    game().Send(again);
    // The confirms add up over the whole test, so the second loss shows as a count of 2.
    ASSERT_TRUE(Pump([&] { return ui().ConfirmCount(kRelink) == 2; }));
    ui().PressCancel();
    EXPECT_EQ(runtime().activeSceneName(), "RestartScene");
    EXPECT_FALSE(localStorage::getItem("logoutTime").empty());
    // After Cancel the client must neither ask again nor report another loss.
    Frames(20);
    EXPECT_EQ(ui().confirms.size(), 2u);
    EXPECT_EQ(losses, 2);
}

TEST_F(SandboxSessionTest, LogoutClosesWithoutAnyLossHandling) {
    ASSERT_TRUE(started);
    testsupport::LogCapture log;
    Connect(sb->GamePort());
    LogIn(0);
    game().Quit();
    // The checks below mean something only after the socket's closed callback has run; before
    // that, zero losses would prove nothing.
    ASSERT_TRUE(Pump([&] { return log.Contains("网络连接关闭:"); })); // the late closed callback came
    Frames(20);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(ui().confirms.empty());
}

} // namespace
