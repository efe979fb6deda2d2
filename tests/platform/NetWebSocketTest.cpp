#include <gtest/gtest.h>

#include "platform/net/NetThread.h"
#include "platform/net/WebSocketClient.h"
#include "platform/runtime/MainQueue.h"
#include "support/TestWsServer.h"
#include "support/WaitUntil.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using plat::WebSocketClient;
using testsupport::TestWsServer;
using testsupport::WaitUntil;

namespace {

// Records every callback, and whether each ran where the game needs it: open, closed and error
// on the main thread inside the drain, messages on the network thread.
struct Recorder {
    explicit Recorder(WebSocketClient& ws) {
        const auto mainThread = std::this_thread::get_id();
        auto onMain = [this, mainThread] {
            if (!testsupport::InMainDrain() || std::this_thread::get_id() != mainThread) ++misplaced;
        };
        ws.OnOpen([this, onMain] {
            onMain();
            ++opened;
        });
        ws.OnClosed([this, onMain](int code, const std::string& reason) {
            onMain();
            ++closed;
            closeCode = code;
            closeReason = reason;
        });
        ws.OnError([this, onMain](const std::string& reason) {
            onMain();
            ++errors;
            errorReason = reason;
        });
        ws.OnMessage([this](std::string text) {
            if (!plat::NetThread::Instance().IsCurrent()) ++misplaced;
            std::lock_guard<std::mutex> lock(mutex);
            messages.push_back(std::move(text));
        });
    }
    std::size_t MessageCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return messages.size();
    }
    int Ended() const { return closed + errors; }

    int opened = 0, closed = 0, errors = 0, closeCode = -1;
    std::atomic<int> misplaced{0};
    std::string closeReason, errorReason;
    std::mutex mutex;
    std::vector<std::string> messages;
};

class NetWebSocket : public ::testing::Test {
protected:
    void SetUp() override { plat::MainQueue::Instance().Drain(); }
    TestWsServer server;
};

} // namespace

TEST_F(NetWebSocket, OpensEchoesAndReportsClosedAfterAClientClose) {
    WebSocketClient ws;
    Recorder rec(ws);
    ASSERT_TRUE(ws.Open(server.Url("/game")));
    ASSERT_TRUE(WaitUntil([&] { return rec.opened == 1; }));
    EXPECT_TRUE(ws.IsOpen());
    ws.Send("{\"pktId\":1}");
    ws.Send("你好");
    ASSERT_TRUE(WaitUntil([&] { return rec.MessageCount() == 2; }));
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"{\"pktId\":1}", "你好"}));

    ws.Close(1000, "logout");
    ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; }));
    EXPECT_EQ(rec.closed, 1);
    EXPECT_EQ(rec.closeCode, 1000);
    EXPECT_FALSE(ws.IsOpen());
    ws.Send("after close"); // dropped, no crash and no callback
    EXPECT_FALSE(WaitUntil([&] { return rec.Ended() > 1; }, std::chrono::milliseconds(50)));
    EXPECT_EQ(rec.misplaced, 0);
}

// A reply from the message callback is written on the network thread at once, yet never ahead
// of a frame the main thread had already queued.
TEST_F(NetWebSocket, RepliesFromTheMessageCallbackKeepTheOrderOfEverySend) {
    WebSocketClient ws;
    Recorder rec(ws);
    std::promise<void> entered, mainSent;
    auto mainSentFuture = mainSent.get_future();
    ws.OnMessage([&](std::string text) {
        {
            std::lock_guard<std::mutex> lock(rec.mutex);
            rec.messages.push_back(text);
        }
        if (text == "ping") {
            entered.set_value();
            ASSERT_EQ(mainSentFuture.wait_for(std::chrono::seconds(5)), std::future_status::ready);
            ws.Send("reply");
            ws.Send("reply 2");
        }
    });
    ASSERT_TRUE(ws.Open(server.Url()));
    ASSERT_TRUE(WaitUntil([&] { return rec.opened == 1; }));
    ws.Send("ping");
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ws.Send("main"); // queued while the network thread is inside the callback
    mainSent.set_value();
    ASSERT_TRUE(WaitUntil([&] { return rec.MessageCount() == 4; }));
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"ping", "main", "reply", "reply 2"}));
    ws.Close();
    ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; }));
}

TEST_F(NetWebSocket, AServerEndIsReportedOnceAsClosedOrError) {
    struct Case {
        const char* command;
        bool closed;
    };
    for (const Case c : {Case{"close", true}, Case{"drop", false}}) {
        WebSocketClient ws;
        Recorder rec(ws);
        ws.Open(server.Url());
        ASSERT_TRUE(WaitUntil([&] { return rec.opened == 1; })) << c.command;
        ws.Send(c.command);
        ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; })) << c.command;
        EXPECT_FALSE(WaitUntil([&] { return rec.Ended() > 1; }, std::chrono::milliseconds(50)));
        if (c.closed) {
            EXPECT_EQ(rec.closed, 1);
            EXPECT_EQ(rec.closeCode, TestWsServer::kCloseCode);
            EXPECT_EQ(rec.closeReason, TestWsServer::kCloseReason);
        } else {
            EXPECT_EQ(rec.errors, 1);
            EXPECT_NE(rec.errorReason, "");
        }
        EXPECT_FALSE(ws.IsOpen());
        EXPECT_EQ(rec.misplaced, 0);
    }
}

TEST_F(NetWebSocket, AddressesThatCannotOpenEndInTheErrorCallback) {
    std::uint16_t closedPort;
    {
        TestWsServer gone;
        closedPort = gone.Port();
    }
    const std::string addresses[] = {"http://127.0.0.1:80/", "ws://", "ws://127.0.0.1:99999/",
                                     "ws://127.0.0.1:" + std::to_string(closedPort) + "/"};
    for (const auto& address : addresses) {
        WebSocketClient ws;
        Recorder rec(ws);
        ws.Open(address);
        ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; })) << address;
        EXPECT_EQ(rec.errors, 1) << address;
        EXPECT_EQ(rec.opened, 0) << address;
        EXPECT_EQ(rec.misplaced, 0);
    }
    WebSocketClient once;
    once.Open(server.Url());
    EXPECT_FALSE(once.Open(server.Url()));
}

TEST_F(NetWebSocket, CloseWhileOpeningStillEndsInClosed) {
    WebSocketClient ws;
    Recorder rec(ws);
    ws.Open(server.Url());
    ws.Close();
    ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; }));
    EXPECT_EQ(rec.closed, 1);
    EXPECT_EQ(rec.opened, 0);
}

// The open can be done on the network thread before the owner's Close: it is not reported then,
// since the owner has let the connection go (a loaded machine reached this in the test above).
TEST_F(NetWebSocket, CloseAfterTheOpenWasUnderWayReportsClosedOnly) {
    WebSocketClient ws;
    Recorder rec(ws);
    ws.Open(server.Url());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ws.IsOpen() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(ws.IsOpen());
    ws.Close();
    ASSERT_TRUE(WaitUntil([&] { return rec.Ended() == 1; }));
    EXPECT_EQ(rec.closed, 1);
    EXPECT_EQ(rec.opened, 0);
}

TEST_F(NetWebSocket, DestroyingAClientWithCallbacksInFlightRunsNoneOfThem) {
    // The owner dies with its client; under ASan any late callback touching it would be caught.
    struct Owner {
        std::unique_ptr<WebSocketClient> client = std::make_unique<WebSocketClient>();
        WebSocketClient& ws = *client;
        std::unique_ptr<Recorder> rec = std::make_unique<Recorder>(ws);
        ~Owner() { client.reset(); }
    };
    int openedBeforeDeath = 0;
    for (int round = 0; round < 20; ++round) {
        auto owner = std::make_unique<Owner>();
        owner->ws.Open(server.Url());
        if (round % 2) {
            ASSERT_TRUE(WaitUntil([&] { return owner->rec->opened == 1; }));
            ++openedBeforeDeath;
            for (int i = 0; i < 50; ++i) owner->ws.Send("message " + std::to_string(i));
        }
        owner.reset();
    }
    // Let everything the dead clients had in flight come through.
    WebSocketClient probe;
    Recorder rec(probe);
    probe.Open(server.Url());
    ASSERT_TRUE(WaitUntil([&] { return rec.opened == 1; }));
    probe.Send("last");
    ASSERT_TRUE(WaitUntil([&] { return rec.MessageCount() == 1; }));
    plat::MainQueue::Instance().Drain();
    EXPECT_EQ(openedBeforeDeath, 10);
}

// At exit the network thread is stopped right after the game's last sends and its close: they
// still reach the peer, in order and before the closing handshake, so the last save is not lost.
TEST_F(NetWebSocket, StoppingTheNetworkThreadLetsTheQueuedSendsAndTheCloseGoOut) {
    WebSocketClient ws;
    Recorder rec(ws);
    ASSERT_TRUE(ws.Open(server.Url()));
    ASSERT_TRUE(WaitUntil([&] { return rec.opened == 1; }));
    // Hold the network thread so that every send below is still queued when the stop begins.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    boost::asio::post(plat::NetThread::Instance().Context(), [released] { released.wait(); });
    constexpr int kSends = 200;
    for (int i = 0; i < kSends; ++i) ws.Send("save " + std::to_string(i));
    ws.Close();
    release.set_value();
    plat::NetThread::Instance().Stop();
    const std::vector<std::string> received = server.Received();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kSends)) << "every send reached the peer";
    EXPECT_EQ(received.back(), "save " + std::to_string(kSends - 1));
    plat::MainQueue::Instance().Drain();
    EXPECT_EQ(rec.closed, 1);
    EXPECT_EQ(rec.errors, 0);
}
