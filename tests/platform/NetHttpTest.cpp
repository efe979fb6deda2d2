/*
 * Runs the HTTP client against a small local server and checks replies, errors, ranges, streaming,
 * time-outs and logging. Requests started through the shared client finish in a drain of the main
 * queue, which WaitUntil performs while it polls, so a test that just slept would not see them
 * complete. HttpClient::Perform is the other path: it blocks the calling thread and returns the
 * result directly. The client and the queue are shared by all tests, while the server is new for
 * each.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "platform/runtime/MainQueue.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"
#include "support/WaitUntil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using plat::HttpClient;
using plat::HttpRequestOptions;
using testsupport::TestHttpServer;
using testsupport::WaitUntil;

namespace {

class NetHttp : public ::testing::Test {
protected:
    // The queue outlives each test, so work left by an earlier one is run here and not in the
    // middle of the next.
    void SetUp() override { plat::MainQueue::Instance().Drain(); }
    // A fresh server per test also means fresh counters, which the checks for exactly one held
    // request rely on.
    TestHttpServer server;
    HttpClient& http = HttpClient::Instance();
};

} // namespace

TEST_F(NetHttp, GetDeliversTextOnTheMainThreadDuringTheDrain) {
    auto req = http.Get(server.Url("/text"));
    bool callbackInDrain = false;
    std::thread::id callbackThread;
    req->OnDone([&](const plat::HttpRequest& r) {
        // The request must already count as done when its callback runs, so that the callback can
        // read the reply.
        callbackInDrain = testsupport::InMainDrain() && r.IsDone();
        callbackThread = std::this_thread::get_id();
    });
    ASSERT_TRUE(WaitUntil([&] { return req->IsDone(); }));
    EXPECT_EQ(req->Status(), 200);
    EXPECT_EQ(req->Body(), "hello, world");
    EXPECT_EQ(req->Error(), "");
    EXPECT_TRUE(req->Succeeded());
    EXPECT_EQ(req->BytesReceived(), 12);
    EXPECT_TRUE(callbackInDrain);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST_F(NetHttp, HttpStatusIsKeptApartFromTransportErrors) {
    auto missing = http.Get(server.Url("/nothing-here"));
    std::uint16_t closedPort;
    {
        // This server lives just long enough to be given a port; once it is destroyed nothing
        // listens there and the connection is refused.
        TestHttpServer gone;
        closedPort = gone.Port();
    }
    auto refused = http.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/text");
    ASSERT_TRUE(WaitUntil([&] { return missing->IsDone() && refused->IsDone(); }));

    EXPECT_EQ(missing->Status(), 404);
    EXPECT_EQ(missing->Body(), "no such page");
    EXPECT_EQ(missing->Error(), "");
    // A 404 leaves Error() empty, so a caller that checks the error text alone would take it for a
    // success.
    EXPECT_FALSE(missing->Succeeded());

    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(refused->Status(), 0);
    EXPECT_NE(refused->Error(), "");
    EXPECT_FALSE(refused->Succeeded());
}

TEST_F(NetHttp, BytesReceivedRisesWhileASlowBodyArrives) {
    auto req = http.Get(server.Url("/slow"));
    const auto chunk = static_cast<std::int64_t>(TestHttpServer::kSlowChunkSize);
    // The first chunk comes unasked and each release lets one more go, so n chunks need n - 1
    // releases: with three, i runs over 1 and 2. The server waits between chunks, which is why the
    // exact byte count can be checked without a race.
    for (int i = 1; i < TestHttpServer::kSlowChunks; ++i) {
        ASSERT_TRUE(WaitUntil([&] { return req->BytesReceived() >= i * chunk; }));
        EXPECT_EQ(req->BytesReceived(), i * chunk);
        EXPECT_FALSE(req->IsDone());
        server.ReleaseSlow();
    }
    ASSERT_TRUE(WaitUntil([&] { return req->IsDone(); }));
    EXPECT_EQ(req->Body().size(), TestHttpServer::kSlowChunks * TestHttpServer::kSlowChunkSize);
    EXPECT_EQ(req->Body().substr(0, 2), "aa");
    EXPECT_EQ(req->Body().back(), 'c');
}

TEST_F(NetHttp, AnAbandonedRequestNeverDeliversItsReply) {
    // A reply that arrives after the abandon.
    int delivered = 0;
    auto held = http.Get(server.Url("/hold"));
    held->OnDone([&](const plat::HttpRequest&) { ++delivered; });
    // Waiting until the server has seen the request makes sure the abandon hits one in flight, not
    // one still unsent.
    ASSERT_TRUE(WaitUntil([&] { return server.HoldRequestsSeen() == 1; }));
    held->Abandon();
    server.ReleaseHold();
    ASSERT_TRUE(WaitUntil([&] { return server.HoldRepliesSent() == 1; }));

    // A reply already queued for the main thread when the abandon comes.
    auto queued = http.Get(server.Url("/text"));
    queued->OnDone([&](const plat::HttpRequest&) { ++delivered; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // WaitUntil would drain the queue and deliver the reply, so this loop merely watches for the
    // queue to fill.
    while (plat::MainQueue::Instance().Empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_FALSE(plat::MainQueue::Instance().Empty());
    queued->Abandon();

    // A later request makes the whole trip, giving a stray callback from the first two the chance
    // to show before the counter is read.
    auto after = http.Get(server.Url("/text"));
    ASSERT_TRUE(WaitUntil([&] { return after->IsDone(); }));
    plat::MainQueue::Instance().Drain();
    EXPECT_EQ(delivered, 0);
    // An abandoned request stays not done, so waiting for IsDone() on one would run into the
    // time-out.
    EXPECT_FALSE(held->IsDone());
    EXPECT_FALSE(queued->IsDone());
    EXPECT_EQ(queued->Body(), "");
}

// The echo route answers with the content type, a bar and the raw body. The & inside the first
// value must become %26, or it would start a new field; a space becomes %20, not a plus sign.
TEST_F(NetHttp, FormPostSendsUrlEncodedFields) {
    auto req = http.PostForm(server.Url("/echo"), {{"nickName", "a&b c"}, {"password", "密码=1"}});
    ASSERT_TRUE(WaitUntil([&] { return req->IsDone(); }));
    EXPECT_EQ(req->Status(), 200);
    EXPECT_EQ(req->Body(),
              "application/x-www-form-urlencoded|nickName=a%26b%20c&password=%E5%AF%86%E7%A0%81%3D1");
}

// Encoding goes byte by byte: 渠 is three bytes in UTF-8 and becomes %E6%B8%A0. The last row shows
// that a NUL is encoded and does not end the text.
TEST(NetUrlEncode, EncodesEveryByteOutsideTheUnreservedSetAsUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b&c=d?e/f+g#h%", "a%20b%26c%3Dd%3Fe%2Ff%2Bg%23h%25"},
        {"渠道", "%E6%B8%A0%E9%81%93"},
        {std::string("\x00\x7F", 2), "%00%7F"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(HttpClient::UrlEncode(in), out) << in;
    // Redact drops both the query and the fragment, keeping the part that is fit for a log.
    EXPECT_EQ(HttpClient::Redact("http://h:1/p?password=x#f"), "http://h:1/p");
}

TEST_F(NetHttp, HeadGivesTheLengthAndRangesGiveTheRightBytes) {
    const std::string& all = TestHttpServer::Payload();
    auto head = http.Head(server.Url("/bytes"));
    ASSERT_TRUE(WaitUntil([&] { return head->IsDone(); }));
    EXPECT_EQ(head->Status(), 200);
    EXPECT_EQ(head->ContentLength(), static_cast<std::int64_t>(all.size()));
    EXPECT_EQ(head->Body(), "");

    struct Case {
        std::int64_t from, to;
        std::size_t offset, count;
    };
    // Both ends of a range are inclusive, so 100 to 199 is 100 bytes, and -1 as the end means up
    // to the last byte. Starting at 4990 leaves 10 because the payload has 5000 bytes. Even the
    // range from 0 to the end is answered with 206, not 200.
    const Case cases[] = {{0, -1, 0, all.size()}, {100, 199, 100, 100}, {4990, -1, 4990, 10}};
    for (const auto& c : cases) {
        HttpRequestOptions opts;
        opts.url = server.Url("/bytes");
        opts.rangeFrom = c.from;
        opts.rangeTo = c.to;
        auto req = http.Send(opts);
        ASSERT_TRUE(WaitUntil([&] { return req->IsDone(); }));
        EXPECT_EQ(req->Status(), 206) << c.from;
        EXPECT_EQ(req->Bytes().size(), c.count) << c.from;
        EXPECT_EQ(req->Body(), all.substr(c.offset, c.count)) << c.from;
    }
}

TEST_F(NetHttp, BlockingStreamReadsInChunksFromAWorkerThread) {
    const std::string& all = TestHttpServer::Payload();
    plat::HttpResult head, got;
    std::string streamed;
    // The worker writes these locals without a lock; they are read after the join, which orders
    // the two threads.
    std::thread worker([&] {
        HttpRequestOptions h;
        h.url = server.Url("/bytes");
        h.method = plat::HttpMethod::Head;
        head = HttpClient::Perform(h);
        HttpRequestOptions opts;
        opts.url = server.Url("/bytes");
        opts.rangeFrom = 0;
        opts.connectTimeoutMs = 5000;
        opts.responseTimeoutMs = 5000;
        opts.idleTimeoutMs = 2000;
        opts.onChunk = [&](const char* data, std::size_t n) {
            streamed.append(data, n);
            // True asks for more data; false ends the transfer with an error, as the next test
            // shows.
            return true;
        };
        got = HttpClient::Perform(opts);
    });
    worker.join();
    EXPECT_EQ(head.contentLength, static_cast<std::int64_t>(all.size()));
    EXPECT_TRUE(got.Succeeded()) << got.error;
    EXPECT_EQ(got.status, 206);
    // With onChunk set, the data goes to the callback and the body stays empty, though
    // bytesReceived still counts it.
    EXPECT_EQ(got.body, "");
    EXPECT_EQ(streamed, all);
    EXPECT_EQ(got.bytesReceived, static_cast<std::int64_t>(all.size()));
}

TEST_F(NetHttp, StreamEndsWithAnErrorWhenStoppedOrIdleTooLong) {
    HttpRequestOptions stop;
    stop.url = server.Url("/bytes");
    stop.onChunk = [](const char*, std::size_t) { return false; };
    auto stopped = HttpClient::Perform(stop);
    EXPECT_EQ(stopped.error, "stopped by the caller");

    // The slow route sends one chunk and then nothing until released.
    HttpRequestOptions idle;
    idle.url = server.Url("/slow");
    idle.idleTimeoutMs = 200;
    auto start = std::chrono::steady_clock::now();
    auto result = HttpClient::Perform(idle);
    EXPECT_EQ(result.error, "no data for 200 ms");
    // The chunk that arrived before the time-out is still counted.
    EXPECT_EQ(result.bytesReceived, static_cast<std::int64_t>(TestHttpServer::kSlowChunkSize));
    // The wide limit leaves room for a slow machine while still showing that the 200 ms idle limit
    // ended the call.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(NetHttp, ABodyOverTheCapEndsWithAClearError) {
    HttpRequestOptions opts;
    opts.url = server.Url("/bytes");
    opts.maxBodyBytes = 100;
    auto req = http.Send(opts);
    ASSERT_TRUE(WaitUntil([&] { return req->IsDone(); }));
    EXPECT_EQ(req->Error(), "response body larger than 100 bytes");
    // The part read before the cap was hit is not handed out, so a cut-off body cannot pass for a
    // whole one.
    EXPECT_EQ(req->Body(), "");
    EXPECT_FALSE(req->Succeeded());
}

TEST_F(NetHttp, FileUrlsReadLocalFiles) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("nethttp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is requested. Binary mode and the mixed line ending show that the bytes come back
        // unchanged.
        std::ofstream(dir / "table.txt", std::ios::binary) << "line1\r\nline2";
    }
    auto present = http.Get("file://" + (dir / "table.txt").string());
    auto absent = http.Get("file://" + (dir / "missing.txt").string());
    ASSERT_TRUE(WaitUntil([&] { return present->IsDone() && absent->IsDone(); }));
    EXPECT_TRUE(present->Succeeded()) << present->Error();
    EXPECT_EQ(present->Body(), "line1\r\nline2");
    EXPECT_FALSE(absent->Succeeded());
    EXPECT_NE(absent->Error(), "");
    std::filesystem::remove_all(dir);
}

TEST_F(NetHttp, FireAndForgetLogsAFailureWithoutTheQuery) {
    // Fire() is used without a request to ask, so the log is where the outcome shows; the capture
    // has to be in place before the call.
    testsupport::LogCapture log;
    http.Fire(server.Url("/nothing-here?nickName=bob&password=secret"));
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("HTTP request failed"); }));
    EXPECT_TRUE(log.Contains(server.Url("/nothing-here") + ": status 404"));
    EXPECT_FALSE(log.Contains("secret"));
}
