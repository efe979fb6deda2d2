/*
 * Runs TcpSocket over real loopback connections: asynchronous and blocking connects, ports with no
 * listener, malformed addresses, the end of the stream, and destruction with a connect pending.
 * The fixture gives each test its own echo server, and some tests add a server that hangs up at
 * once. Connect results are expected inside the main queue's drain, so tests poll for them with
 * WaitUntil instead of blocking. Receive does block, which is why the first test gives it a thread
 * of its own.
 */
#include <gtest/gtest.h>

#include "platform/net/TcpSocket.h"
#include "platform/runtime/MainQueue.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"

#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

using plat::TcpSocket;
using testsupport::LoopbackServer;
using testsupport::WaitUntil;

namespace {

// Serves one connection until the peer ends the stream (read gives 0) or an error comes. It owns
// the descriptor and closes it on the way out.
void Echo(int fd) {
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        if (::write(fd, buf, static_cast<size_t>(n)) != n) break;
    }
    ::close(fd);
}

class NetTcp : public ::testing::Test {
protected:
    // Empties the shared main queue first, so that nothing queued by an earlier test runs during
    // this one.
    void SetUp() override { plat::MainQueue::Instance().Drain(); }
    LoopbackServer echo{Echo};
};

} // namespace

TEST_F(NetTcp, ConnectsOnTheMainThreadSendsReceivesAndShutsDownABlockedReceive) {
    TcpSocket socket;
    int results = 0;
    bool ok = false, inDrain = false;
    ASSERT_TRUE(socket.ConnectAsync("127.0.0.1", echo.Port(), [&](bool connected, const std::string&) {
        ++results;
        ok = connected;
        inDrain = testsupport::InMainDrain();
    }));
    EXPECT_FALSE(socket.ConnectAsync("127.0.0.1", echo.Port(), nullptr)); // already under way
    ASSERT_TRUE(WaitUntil([&] { return results == 1; }));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(inDrain);
    ASSERT_TRUE(socket.IsConnected());

    std::mutex mutex;
    std::string received;
    // Starts at 1, which the worker never stores, so the later check for 0 or less also proves
    // that the worker reached its end.
    long ended = 1;
    std::thread worker([&] {
        char buf[64];
        for (;;) {
            long n = socket.Receive(buf, sizeof buf);
            if (n <= 0) {
                ended = n;
                return;
            }
            std::lock_guard<std::mutex> lock(mutex);
            received.append(buf, static_cast<size_t>(n));
        }
    });
    // The length 9 is needed because of the zero bytes: 4 bytes 05 00 00 00 and 5 letters. Built
    // from the pointer alone, the string would end after its first byte.
    const std::string frame("\x05\x00\x00\x00hello", 9);
    ASSERT_TRUE(socket.Send(frame.data(), frame.size()));
    EXPECT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return received.size() == frame.size();
    }));
    // The worker is blocked in its next receive now; only Shutdown can end it.
    socket.Shutdown();
    // Once joined, the worker can no longer write, so received and ended are read without the
    // lock.
    worker.join();
    EXPECT_EQ(received, frame);
    EXPECT_LE(ended, 0);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(socket.Send("x", 1));
    socket.Close();
}

TEST_F(NetTcp, FailedConnectsReportWithoutConnecting) {
    std::uint16_t closedPort;
    {
        // The server lives only for this block: it yields a port that was just free to bind and
        // has no listener afterwards.
        LoopbackServer gone{[](int fd) { ::close(fd); }};
        closedPort = gone.Port();
    }
    TcpSocket blocking;
    std::string error;
    EXPECT_FALSE(blocking.Connect("127.0.0.1", closedPort, std::chrono::seconds(2), &error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(blocking.IsConnected());
    // The same socket object must be able to connect after a failed attempt.
    EXPECT_TRUE(blocking.Connect("127.0.0.1", echo.Port(), std::chrono::seconds(2), &error)) << error;
    EXPECT_TRUE(blocking.IsConnected());

    TcpSocket async;
    bool called = false, ok = true;
    ASSERT_TRUE(async.ConnectAsync("127.0.0.1", closedPort, [&](bool connected, const std::string&) {
        called = true;
        ok = connected;
    }));
    ASSERT_TRUE(WaitUntil([&] { return called; }));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(async.IsConnected());

    testsupport::LogCapture log;
    // A host name, an IPv6 address, three parts and an empty string are each refused by the return
    // value itself, so no callback is needed.
    for (const char* bad : {"localhost", "::1", "1.2.3", ""}) {
        TcpSocket s;
        EXPECT_FALSE(s.ConnectAsync(bad, 80, nullptr)) << bad;
        EXPECT_FALSE(TcpSocket::IsIPv4(bad)) << bad;
    }
    EXPECT_TRUE(log.Contains("TCP: not an IPv4 address: localhost"));
}

TEST_F(NetTcp, TheEndOfTheStreamLeavesTheSocketNotConnected) {
    LoopbackServer closer{[](int fd) { ::close(fd); }};
    TcpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", closer.Port(), std::chrono::seconds(2)));
    char buf[16];
    // The end of the stream is told once as 0; after that the socket counts as not connected and
    // gives -1.
    EXPECT_EQ(socket.Receive(buf, sizeof buf), 0);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.Receive(buf, sizeof buf), -1);
    EXPECT_FALSE(socket.Send("x", 1));
}

TEST_F(NetTcp, ADestroyedSocketNeverRunsItsConnectCallback) {
    bool called = false;
    {
        TcpSocket socket;
        socket.ConnectAsync("127.0.0.1", echo.Port(), [&](bool, const std::string&) { called = true; });
    }
    // A second connect, started later, serves as the marker: once it has reported, the destroyed
    // socket's callback would have had its chance to run.
    TcpSocket probe;
    bool probed = false;
    probe.ConnectAsync("127.0.0.1", echo.Port(), [&](bool, const std::string&) { probed = true; });
    ASSERT_TRUE(WaitUntil([&] { return probed; }));
    EXPECT_FALSE(called);
}
