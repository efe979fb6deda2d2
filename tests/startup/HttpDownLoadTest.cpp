/*
 * Downloads files over loopback HTTP and checks what is left on disk, the progress, the done flag
 * and the number of callback runs. The sandbox server covers a normal transfer and a stalled one;
 * a hand-written socket peer covers replies with no length or a body that ends early. Each test
 * starts DownLoad, joins the worker through Finish, and then reads the results, since they are
 * final after the join. The callback counts as a success signal: it runs once for a complete file
 * and not at all otherwise.
 */
#include "startup/HttpDownLoad.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/StartupGame.h"
#include "sandbox/Sandbox.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"

namespace fs = std::filesystem;

namespace {

// Members are destroyed in reverse order, so the sandbox goes before the content directory it
// serves from. The payload is 5003 bytes, and its distinct ending shows whether the tail arrived.
class HttpDownLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFile(content.path() / "file.bin", payload);
        sandbox::SandboxConfig config;
        config.root = content.path().string();
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        ASSERT_TRUE(sb->Start(&error)) << error;
    }
    // Waits for the worker: done, or ended without being done.
    void Finish(HttpDownLoad& d) {
        // Joining a thread that isn't joinable throws, so the check lets this run even when the
        // worker never started or was already joined.
        if (d.thread.joinable()) d.thread.join();
    }

    testsupport::TempDir content;
    testsupport::TempDir local;
    std::unique_ptr<sandbox::Sandbox> sb;
    std::string payload = std::string(5000, 'p') + "end";
};

TEST_F(HttpDownLoadTest, WholeFileFromByteZeroReplacesALongerOldFile) {
    const fs::path target = local.path() / "file.bin";
    // With 9000 old bytes against 5003 new ones, a download that appended, resumed or failed to
    // truncate would leave some 'o' bytes behind.
    testsupport::WriteFile(target, std::string(9000, 'o')); // longer, and already holding a part
    std::atomic<int> calls{0};
    HttpDownLoad d;
    d.DownLoad(sb->ContentUrl() + "file.bin", target.string(), [&] { ++calls; });
    Finish(d);
    EXPECT_TRUE(d.isDone);
    EXPECT_FLOAT_EQ(d.progress, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(testsupport::ReadFile(target), payload);
}

TEST_F(HttpDownLoadTest, StopKeepsTheFileShortAndCallsNothing) {
    sandbox::ContentFault stall;
    // The server goes quiet after 2000 of the 5003 bytes, which holds the transfer open long
    // enough for Close to interrupt it.
    stall.stallAfter = 2000;
    stall.stallSeconds = 30;
    sb->SetContentFault("/file.bin", stall);
    const fs::path target = local.path() / "file.bin";
    std::atomic<int> calls{0};
    HttpDownLoad d;
    d.DownLoad(sb->ContentUrl() + "file.bin", target.string(), [&] { ++calls; });
    // Closing before the first bytes arrive would test a download that had hardly begun, so wait
    // for visible progress.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return d.progress > 0.0f; }));
    d.Close();
    Finish(d);
    EXPECT_FALSE(d.isDone);
    EXPECT_LT(d.progress, 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(fs::file_size(target), payload.size());
}

TEST_F(HttpDownLoadTest, HeadWithoutLengthIsAFailure) {
    // A peer that answers every request with a status line and no length.
    testsupport::LoopbackServer peer([](int fd) {
        // The request is read before replying because closing a socket with unread data can reset
        // the connection and lose the reply.
        char buf[2048];
        (void)::recv(fd, buf, sizeof buf, 0);
        const std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    });
    const fs::path target = local.path() / "nolength.bin";
    std::atomic<int> calls{0};
    HttpDownLoad d;
    d.DownLoad("http://127.0.0.1:" + std::to_string(peer.Port()) + "/x", target.string(), [&] { ++calls; });
    Finish(d);
    EXPECT_FALSE(d.isDone);
    EXPECT_EQ(calls, 0);
    // file_size throws for a path that doesn't exist, so this also requires that an empty target
    // file was created.
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(HttpDownLoadTest, LargeFileCutShortByOneByteIsNotDone) {
    // So large that the fraction received rounds to 1 as a float.
    constexpr std::int64_t kLength = 40'000'001;
    testsupport::LoopbackServer peer([&](int fd) {
        char buf[2048];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // The length test comes first because a shorter read would leave part of the four compared
        // bytes unset. A HEAD request gets just the headers; other requests also get a body.
        const bool head = n >= 4 && std::string(buf, 4) == "HEAD";
        const std::string reply = std::string(head ? "HTTP/1.1 200 OK" : "HTTP/1.1 206 Partial Content") +
                                  "\r\nContent-Length: " + std::to_string(kLength) + "\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test process.
        if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0 || head) return;
        const std::string block(std::size_t(1) << 16, 'b');
        // send may take fewer bytes than offered, so the loop subtracts what was really sent. It
        // stops at 40,000,000 bytes, one below the promised length.
        for (std::int64_t left = kLength - 1; left > 0;) {
            const ssize_t sent = ::send(fd, block.data(), size_t(std::min<std::int64_t>(left, std::int64_t(block.size()))), MSG_NOSIGNAL);
            if (sent <= 0) return;
            left -= sent;
        }
        ::shutdown(fd, SHUT_WR); // the peer sees the body end one byte short at once
    });
    const fs::path target = local.path() / "large.bin";
    std::atomic<int> calls{0};
    HttpDownLoad d;
    d.DownLoad("http://127.0.0.1:" + std::to_string(peer.Port()) + "/large", target.string(), [&] { ++calls; });
    Finish(d);
    EXPECT_EQ(fs::file_size(target), std::uintmax_t(kLength - 1));
    // The received fraction is about 1 - 2.5e-8, closer to 1 than half a float step, so progress
    // can read 1.0. Completion therefore has to rest on the byte counts.
    EXPECT_FALSE(d.isDone);
    EXPECT_EQ(calls, 0);
}

} // namespace
