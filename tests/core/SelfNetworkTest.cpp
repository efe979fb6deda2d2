// The TCP session against a local peer that writes crafted byte streams, and against the
// sandbox's TCP game port.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <mutex>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/SelfNetwork.h"
#include "core/TimeLine.h"
#include "platform/net/TcpSocket.h"
#include "sandbox/Sandbox.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"

using namespace std::chrono_literals;
using testsupport::WaitUntil;

namespace {

// The session hands this name out in its connect and failure events and in the loss report, where
// the tests look for it.
const std::string kName = "tcp";

// Writes the low byte first: 300 becomes 2C 01 00 00 and -2 becomes FE FF FF FF. The cast to
// unsigned keeps the shifts well defined for negative values.
std::string Int32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}
// A message to the client carries one length, counted in bytes; frames from the client carry two.
std::string ServerFrame(const std::string& text) { return Int32(static_cast<int32_t>(text.size())) + text; }

// The peer's side: plain blocking descriptors with bounded waits (no main-queue drain here).
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // send may take just a part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
        // closed connection into an error return; otherwise the signal would end the test process.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
// Up to n bytes; fewer when the stream ends or the time is up. *eof tells whether it ended.
std::string ReadN(int fd, size_t n, bool* eof = nullptr, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::string out;
    if (eof) *eof = false;
    while (out.size() < n) {
        // The limit covers the whole call and not each receive, so a slow trickle of bytes cannot
        // stretch it.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[4096];
        // Asks for no more than is still missing, so the bytes of the next frame stay in the
        // socket for the next call.
        ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
        if (got <= 0) {
            if (eof) *eof = true;
            break;
        }
        out.append(buf, static_cast<size_t>(got));
    }
    return out;
}
// True when the stream ends or fails within the default time. Both a byte that arrives and silence
// until the limit give false.
bool ReadsEnd(int fd) {
    bool eof = false;
    ReadN(fd, 1, &eof);
    return eof;
}
// One client frame [4 + L][L][text]; false at the end of the stream. The raw bytes go to *raw.
bool ReadClientFrame(int fd, std::string& text, std::string* raw = nullptr) {
    // The second length gives the size of the text. The first one is skipped here and checked by
    // the test that compares raw frames.
    std::string head = ReadN(fd, 8);
    if (head.size() < 8) return false;
    int32_t inner = 0;
    std::memcpy(&inner, head.data() + 4, 4);
    text = ReadN(fd, static_cast<size_t>(inner));
    if (raw) *raw = head + text;
    return text.size() == static_cast<size_t>(inner);
}

// The smallest packet there is: an id and nothing else, enough to follow a request through the
// session.
struct Probe : BasePacket {
    explicit Probe(int id) { pktId = id; }
};

// The test thread drives the client, while the peer's handler runs a script on its own thread.
// What both touch is atomic or locked, and a test waits for a visible result before it checks
// anything.
class SelfNetworkTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    SelfNetworkTest() {
        // Both events carry the session's name. The keys 1 and 2 keep the two callbacks of this
        // one object apart.
        game().evt->AddListener(GameEventTypeDefine::NetConnect,
                                CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                    connects.push_back(std::any_cast<std::string>(p));
                                }));
        game().evt->AddListener(GameEventTypeDefine::NetConnectError,
                                CallBackFunctionWithObject::Keyed(this, 2, [this](const EventParam& p) {
                                    failures.push_back(std::any_cast<std::string>(p));
                                }));
    }

    std::vector<std::string> Queued() {
        // The network thread adds to this queue, so reading and clearing it both need the pool's
        // lock.
        std::lock_guard lock(DataPool::lockObject);
        return game().dataPool->serverData;
    }
    // Counted under the lock rather than copied: the waits poll it in a loop, and copying the
    // two 6 MB messages on every poll held the lock the network thread needs to queue the next.
    size_t QueuedCount() {
        std::lock_guard lock(DataPool::lockObject);
        return game().dataPool->serverData.size();
    }
    void ClearQueue() {
        std::lock_guard lock(DataPool::lockObject);
        game().dataPool->serverData.clear();
    }
    bool LossReported() {
        std::lock_guard lock(game().lockObject);
        return game().tipNetError && game().neterrorserver == kName;
    }
    void ClearLoss() { game().UpdateNet(false, ""); }
    // Opens `net` to the peer and waits for the open event.
    bool Open(uint16_t port) {
        // LinkGame returning true just means the attempt has started; the open event comes later.
        // Comparing with the count from before lets a test open more than one connection.
        const size_t before = connects.size();
        return net->LinkGame("127.0.0.1", port) && WaitUntil([&] { return connects.size() > before; });
    }

    testsupport::LogCapture log;
    std::vector<std::string> connects, failures;
    // What the peer does with each accepted connection (on its own thread).
    void SetScript(std::function<void(int fd)> s) {
        // Takes effect with the next accepted connection, so a script has to be set before Open.
        std::lock_guard lock(scriptMutex_);
        script_ = std::move(s);
    }
    std::atomic<int> accepted{0};
    std::mutex scriptMutex_;
    std::function<void(int fd)> script_;
    testsupport::LoopbackServer peer{[this](int fd) {
        std::function<void(int fd)> script;
        {
            // Copies the script under the lock and runs it without, so a script that waits for
            // seconds does not block SetScript.
            std::lock_guard lock(scriptMutex_);
            script = script_;
        }
        // Counted whether or not a script is set, so a connection nobody expected shows up too.
        ++accepted;
        if (script) script(fd);
        ::close(fd);
    }};
    // Members are destroyed in reverse order: first this session, then the peer, then the mutex,
    // counter and script the peer's handler uses. Moving the declarations would break that.
    std::unique_ptr<SelfNetwork> net = std::make_unique<SelfNetwork>(kName);
};

TEST_F(SelfNetworkTest, CutsEveryMessageOutOfTheStreamOnceAndInOrder) {
    // Long enough for its length field to have two non-zero bytes.
    const std::string mid = std::string(299, 'b') + "c";
    const std::string split = ServerFrame(mid);
    const std::string big1(6 << 20, 'x'), big2(6 << 20, 'y'); // together beyond the buffer
    // Each piece is written once the messages before it arrived, so the splits reach the
    // client as separate receives.
    struct Piece {
        std::string bytes;
        // How many messages must be in the queue before this piece is written.
        size_t deliveredBefore;
    };
    // The counts follow from the pieces. "a" makes 1; the body part completes nothing, so the
    // third piece also waits for 1. That piece finishes the long message and adds the empty one,
    // making 3, then x, y and z make 6 and the last three 9. A length of -1 delivers nothing,
    // while a length of 0 delivers an empty text.
    const std::vector<Piece> pieces = {
        {ServerFrame("a") + split.substr(0, 1), 0},                               // prefix split
        {split.substr(1, 100), 1},                                                // body split
        {split.substr(101) + Int32(-1) + ServerFrame("") + Int32(-1) + Int32(-1), 1},  // -1 slots, empty text
        {ServerFrame("x") + ServerFrame("y") + ServerFrame("z"), 3},              // three in one chunk
        {ServerFrame(big1) + ServerFrame(big2) + ServerFrame("h\xC3\xA9llo"), 6}, // buffer wrap
    };
    std::atomic<bool> written{false};
    SetScript([&](int fd) {
        for (const auto& p : pieces) {
            if (!Eventually([&] { return QueuedCount() >= p.deliveredBefore; }) || !WriteAll(fd, p.bytes)) return;
        }
        written = true;
        // Returning would close the connection, so the script stays until the client closes or the
        // wait runs out.
        ReadsEnd(fd);
    });
    ASSERT_TRUE(Open(peer.Port()));
    ASSERT_TRUE(WaitUntil([&] { return written && QueuedCount() >= 9; }, 20s));
    const std::vector<std::string> expected = {"a", mid, "", "x", "y", "z", big1, big2, "h\xC3\xA9llo"};
    const auto got = Queued();
    ASSERT_EQ(got.size(), expected.size());
    // Compared as a bool so that a mismatch does not print megabytes of text.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(got[i] == expected[i]) << "message " << i;
    // The -1 slots are a normal part of the stream and must not be logged as errors.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SelfNetworkTest, ImpossibleLengthClosesTheConnectionWithALoggedError) {
    // The values sit right outside the accepted range: -1 is a legal empty slot, so -2 is the
    // first bad negative, and buffSize + 1 is the first length that is too large.
    for (int32_t bad : {-2, INT32_MIN, SelfNetwork::buffSize + 1}) {
        SCOPED_TRACE(bad);
        // The previous round's connection was closed by its bad length, so each round gets a new
        // session, an empty queue and no pending loss.
        net = std::make_unique<SelfNetwork>(kName);
        ClearQueue();
        ClearLoss();
        std::atomic<bool> peerSawClose{false};
        SetScript([&](int fd) {
            // The message before the bad length must still be delivered. The one after it must
            // not, since the start of the next message can no longer be found.
            WriteAll(fd, ServerFrame("ok") + Int32(bad) + ServerFrame("never"));
            peerSawClose = ReadsEnd(fd);
        });
        ASSERT_TRUE(Open(peer.Port()));
        ASSERT_TRUE(WaitUntil([&] { return peerSawClose.load(); }));
        EXPECT_EQ(Queued(), std::vector<std::string>{"ok"});
        EXPECT_TRUE(log.Contains("网络数据长度错误:" + std::to_string(bad)));
        // The next request finds the connection gone and reports the loss.
        EXPECT_TRUE(net->SendPacket("x"));
        EXPECT_TRUE(LossReported());
    }
}

TEST_F(SelfNetworkTest, PeerCloseEndsTheWorkerAndTheNextRequestReportsTheLossOnce) {
    SetScript([&](int fd) {
        // Written right before the shutdown, so this checks that bytes already sent are still
        // delivered when the stream ends.
        WriteAll(fd, ServerFrame("bye"));
        ::shutdown(fd, SHUT_RDWR);
    });
    ASSERT_TRUE(Open(peer.Port()));
    ASSERT_TRUE(WaitUntil([&] { return !net->socket->IsConnected(); }));
    EXPECT_EQ(Queued(), std::vector<std::string>{"bye"});
    // The end of the stream alone reports nothing; it takes the next request to notice it.
    EXPECT_FALSE(LossReported());

    Probe probe(3);
    net->SendPacket(probe);
    EXPECT_TRUE(LossReported());
    EXPECT_EQ(probe.pIndex, 0) << "a request that cannot leave uses no counter value";
    // That same request also joined the finished worker thread.
    EXPECT_FALSE(net->thd.joinable());
    ClearLoss();
    // The loss was cleared, and a further request on the same dead connection must not raise it
    // again.
    net->SendPacket("again");
    EXPECT_FALSE(LossReported());
}

TEST_F(SelfNetworkTest, RequestLeavesAsOneFrameAndIsCapturedOnlyWhenTheSettingIsOn) {
    std::mutex m;
    std::vector<std::string> frames;
    SetScript([&](int fd) {
        std::string text, raw;
        while (ReadClientFrame(fd, text, &raw)) {
            std::lock_guard lock(m);
            frames.push_back(raw);
        }
    });
    auto framesSeen = [&] {
        std::lock_guard lock(m);
        return frames.size();
    };
    const std::string text = "{\"t\":\"h\xC3\xA9llo \xE4\xB8\x96\"}";
    // Lengths count bytes, not characters. The text has two characters of more than one byte and
    // comes to 18, so the frame starts with 22 and then 18.
    const auto L = static_cast<int32_t>(text.size());
    const std::string frame = Int32(4 + L) + Int32(L) + text;

    // Off (the shipped settings): nothing is written.
    ASSERT_TRUE(Open(peer.Port()));
    EXPECT_TRUE(net->SendPacket(text));
    ASSERT_TRUE(WaitUntil([&] { return framesSeen() == 1; }));
    EXPECT_EQ(frames[0], frame);
    net->SaveData();
    EXPECT_FALSE(folders().Exists(SelfNetwork::kCaptureFile));

    // The session reads the setting when it is built: it is on during the construction alone, and
    // the requests sent after it is off again are still captured.
    GameSettings::Instance().Set("saveData", "true");
    net = std::make_unique<SelfNetwork>(kName);
    GameSettings::Instance().Set("saveData", "false");
    // Moves game time off zero so the time stamp in the capture can be seen; 3.5 is cut to 3.
    Advance(3.5);
    ASSERT_TRUE(Open(peer.Port()));
    net->SendPacket(text);
    net->SendPacket("");
    ASSERT_TRUE(WaitUntil([&] { return framesSeen() == 3; }));
    // An empty text still goes out as a full frame: outer length 4, inner length 0.
    EXPECT_EQ(frames[2], Int32(4) + Int32(0));
    net->SaveData();
    const int32_t seconds = static_cast<int32_t>(std::trunc(GameTimeNow()));
    EXPECT_EQ(seconds, 3);
    // Each record is the time in whole seconds followed by the frame as sent. The first session's
    // request is absent because its capture was off.
    EXPECT_EQ(folders().ReadFile(SelfNetwork::kCaptureFile),
              Int32(seconds) + frame + Int32(seconds) + Int32(4) + Int32(0));
}

TEST_F(SelfNetworkTest, NothingLeavesUnlessOpenAndRepeatedLinksDoNothing) {
    std::mutex m;
    std::vector<std::string> texts;
    std::atomic<bool> ended{false};
    SetScript([&](int fd) {
        std::string text;
        while (ReadClientFrame(fd, text)) {
            std::lock_guard lock(m);
            texts.push_back(text);
        }
        ended = true;
    });
    // Accepted but dropped, not kept for later: once the connection is open, the peer receives
    // "open" and nothing sent earlier.
    EXPECT_TRUE(net->SendPacket("before"));
    ASSERT_TRUE(net->LinkGame("127.0.0.1", peer.Port()));
    net->SendPacket("connecting");
    // A second link while connecting, and a third once open, return true without a new connection;
    // the accepted count stays at 1.
    EXPECT_TRUE(net->LinkGame("127.0.0.1", peer.Port()));
    ASSERT_TRUE(WaitUntil([&] { return connects.size() == 1; }));
    EXPECT_TRUE(net->LinkGame("127.0.0.1", peer.Port()));
    net->SendPacket("open");
    // Closing on purpose is no loss, so neither the close nor the request after it may set the
    // loss state.
    net->Destroy();
    net->SendPacket("after");
    ASSERT_TRUE(WaitUntil([&] { return ended.load(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"open"});
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(connects, std::vector<std::string>{kName});
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(LossReported());
}

TEST_F(SelfNetworkTest, FailedAttemptsAndBadAddresses) {
    // A bound port that does not listen refuses connections, and no one else can take it.
    int closed = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port is left at 0, which lets the system pick a free one; getsockname then tells which
    // it was.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(closed, reinterpret_cast<sockaddr*>(&addr), &len);
    const int refusing = ntohs(addr.sin_port);

    // A refused connection is not known at this point, so the call succeeds and the failure
    // arrives as an event.
    ASSERT_TRUE(net->LinkGame("127.0.0.1", refusing));
    ASSERT_TRUE(WaitUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<std::string>{kName});
    net->SendPacket("lost");
    EXPECT_TRUE(LossReported());
    ClearLoss();
    net->SendPacket("lost again");
    EXPECT_FALSE(LossReported());
    ::close(closed);

    // An address has to be four numbers from 0 to 255. Names are not looked up, so even
    // "localhost" is refused, at once and with a log line.
    for (const char* bad : {"localhost", "1.2.3", "256.0.0.1", ""}) {
        EXPECT_FALSE(net->LinkGame(bad, peer.Port())) << bad;
        EXPECT_TRUE(log.Contains(std::string("网络地址错误:") + bad + ":"));
    }
    // Above 65535, the highest port number there is.
    EXPECT_FALSE(net->LinkGame("127.0.0.1", 70000));
    // Neither a refused address nor an attempt abandoned by Destroy leaves it waiting forever.
    ASSERT_TRUE(net->LinkGame("127.0.0.1", peer.Port()));
    net->Destroy();
    EXPECT_TRUE(Open(peer.Port()));
    // One event in all: the attempt given up by Destroy never reports itself as connected.
    EXPECT_TRUE(connects.size() == 1);
}

// The sandbox's game server over TCP: requests are read as requests, scripted replies (an
// empty text among them) reach the queue, the heartbeat goes out once per 10 s of game time.
TEST_F(SelfNetworkTest, TalksToTheSandboxGamePortWithHeartbeats) {
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    // "on" is matched with the request's pktId. The rules for 5 and -1 have nothing to do, so
    // those requests are recorded without an answer and the queue stays at three messages.
    config.gameScript = R"({"rules":[
      {"on":0,"do":[{"send":{"pd":1,"n":1}},{"sendText":""},{"send":{"pd":2,"t":"$key"}}]},
      {"on":5,"do":[]}, {"on":-1,"do":[]}]})";
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;

    ASSERT_TRUE(Open(sb.TcpPort()));
    Probe login(0);
    net->SendPacket(login);
    ASSERT_TRUE(WaitUntil([&] { return QueuedCount() == 3; }));
    const auto got = Queued();
    EXPECT_EQ(nlohmann::json::parse(got[0]), (nlohmann::json{{"pd", 1}, {"n", 1}}));
    EXPECT_EQ(got[1], "");
    EXPECT_EQ(nlohmann::json::parse(got[2])["pd"], 2);

    net->HeatUpdate(); // not yet 10 s of game time
    // The same packet goes out before and after the heartbeat calls, so its place among the
    // recorded ids shows when the heartbeat left.
    Probe marker(5);
    net->SendPacket(marker);
    Advance(10.5);
    net->HeatUpdate();
    // The first call sent a heartbeat and restarted the wait, so calling again at the same game
    // time sends none.
    net->HeatUpdate();
    net->SendPacket(marker);
    ASSERT_TRUE(sb.WaitForGameRequests(4, 5s));
    const auto requests = sb.GameRequests();
    ASSERT_EQ(requests.size(), 4u);
    std::vector<int> ids;
    for (const auto& line : requests) {
        const auto r = nlohmann::json::parse(line);
        EXPECT_EQ(r["via"], "tcp");
        ids.push_back(r["request"]["pktId"].get<int>());
    }
    // Heartbeats have the id -1. None stands before the first 5, as ten seconds had not passed,
    // and there is one between the two 5s although HeatUpdate ran twice there.
    EXPECT_EQ(ids, (std::vector<int>{0, 5, -1, 5}));
    net->Destroy();
    sb.Stop();
}

} // namespace
