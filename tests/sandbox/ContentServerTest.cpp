/*
 * Serves a temporary folder through the sandbox's content server and compares the replies with the
 * bytes that were written. SetUp lays out the files and gives some paths a fault, such as a
 * status, a pause, a slow rate or an early end, before the server starts. Tests that need just the
 * finished reply go through Get, while those that watch timing or how a connection ends use a raw
 * TestSocket. The expected bodies are mostly slices of one 1000-byte pattern, which the faulty
 * files on disk share.
 */
#include "HttpReplyText.h"
#include "TestSocket.h"
#include "sandbox/Sandbox.h"
#include "support/TestGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace sandboxtest {
namespace {

// Byte i is 'a' + i % 26, so byte 10 is 'k' and byte 990 is 'c'. A slice taken from a wrong offset
// therefore differs from the expected one unless it is off by a multiple of 26.
std::string Pattern(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("root/a/file.bin", file);
        Write("root/empty.txt", "");
        Write("secret.txt", "SECRET");
        // The link's own path lies inside the served folder, but its target is one level above it.
        std::filesystem::create_symlink(folder.path() / "secret.txt", folder.path() / "root/link.txt");
        sandbox::SandboxConfig config;
        config.root = (folder.path() / "root").string();
        // An entry with nothing set: the range test still expects this file to be served normally,
        // so being listed here is not a fault by itself.
        config.contentFaults["/a/file.bin"] = {};
        // No such file is written. The 503 comes from the fault alone.
        config.contentFaults["/a/error.txt"].status = 503;
        auto& stall = config.contentFaults["/a/stall.bin"];
        stall.stallAfter = 5;
        stall.stallSeconds = 0.3;
        config.contentFaults["/a/slow.bin"].bytesPerSecond = 400;
        config.contentFaults["/a/drop.bin"].dropAfter = 10;
        // Zero is a real setting and does not mean "off": the connection ends before even the
        // headers are sent. With 10, as on the line above, the headers and ten body bytes still
        // arrive.
        config.contentFaults["/a/gone.bin"].dropAfter = 0;
        for (const char* name : {"stall.bin", "slow.bin", "drop.bin", "gone.bin"}) Write(std::string("root/a/") + name, file);
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        ASSERT_TRUE(sb->Start(&error)) << error;
    }

    // Paths are relative to the temporary folder and not to the served one, hence the "root/" in
    // front of most names. Binary mode keeps the bytes unchanged, and the stream is closed at the
    // end of the statement, so a request made right after a call finds the whole file.
    void Write(const std::string& relative, const std::string& bytes) {
        auto path = folder.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The headers are passed on as text, so each one has to bring its own "\r\n".
    HttpReplyText Get(const std::string& target, const std::string& headers = {}, const std::string& method = "GET") {
        return HttpReplyText::Parse(HttpExchange(sb->ContentPort(), method, target, headers));
    }

    // Declared before sb, so it is destroyed after the sandbox that serves from it.
    testsupport::TempDir folder;
    std::string file = Pattern(1000);
    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(ContentServerTest, ServesRangesAndIgnoresCacheQueries) {
    // An empty range sends no Range header, and an empty contentRange expects none in the reply.
    // In a file of 1000 bytes the last one is 999: "995-5000" is cut to 995-999, "-5" means the
    // last five and gives the same slice, and "1000-" starts past the end and gets 416. An empty
    // file has no byte to start from, so even "0-" is refused.
    struct Case {
        const char* target;
        const char* range;
        int status;
        std::string body;
        const char* contentRange;
    } cases[] = {
        {"/a/file.bin?version=abc", "bytes=10-19", 206, file.substr(10, 10), "bytes 10-19/1000"},
        {"/a/file.bin?a=123", "bytes=990-", 206, file.substr(990), "bytes 990-999/1000"},
        {"/a/file.bin", "bytes=995-5000", 206, file.substr(995), "bytes 995-999/1000"},
        {"/a/file.bin", "bytes=-5", 206, file.substr(995), "bytes 995-999/1000"},
        {"/a/file.bin", "bytes=1000-", 416, "range not satisfiable\n", "bytes */1000"},
        {"/empty.txt", "bytes=0-", 416, "range not satisfiable\n", "bytes */0"},
        {"/a/file.bin", "bytes=5-2", 200, file, ""},        // not a range we can serve: whole file
        {"/a/file.bin", "bytes=0-1,5-6", 200, file, ""},
        {"/a/file.bin", "", 200, file, ""},
        {"/empty.txt?a=1", "", 200, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.range);
        auto r = Get(c.target, *c.range ? std::string("Range: ") + c.range + "\r\n" : "");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.Header("content-range"), c.contentRange);
        EXPECT_EQ(r.Header("content-length"), std::to_string(c.body.size()));
    }
    // HEAD states the length of the file but sends no body.
    auto head = Get("/a/file.bin?a=5", "", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.Header("content-length"), "1000");
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(Get("/a/missing.bin").status, 404);
    EXPECT_EQ(Get("/a/file.bin", "", "POST").status, 405);
}

// A server list names the sandbox's own game port, whatever the system gave it; other files and
// the placeholder's neighbours are served as stored.
TEST_F(ContentServerTest, ServerListsNameTheGamePort) {
    const std::string csv = "plat,serverId,name,ip,port\n0,1,沙盒,127.0.0.1,$gamePort\n";
    // Written while the server is already running, so the files are looked up when they are
    // requested. Both hold the same text, and the path decides whether the placeholder is filled.
    Write("root/p/1/ServerList/ServerList_Plat_NONE.csv", csv);
    Write("root/p/1/other.csv", csv);
    const std::string port = std::to_string(sb->GamePort());
    const std::string expected = "plat,serverId,name,ip,port\n0,1,沙盒,127.0.0.1," + port + "\n";
    auto list = Get("/p/1/ServerList/ServerList_Plat_NONE.csv?a=1");
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.body, expected);
    // The length is that of the filled text, counted in bytes: each Chinese character takes three
    // in UTF-8.
    EXPECT_EQ(list.Header("content-length"), std::to_string(expected.size()));
    // Ranges too are cut from the filled text. With a five-digit port this asks for the last six
    // bytes, the port and the newline; the stored text would give "ePort\n" instead.
    auto tail = Get("/p/1/ServerList/ServerList_Plat_NONE.csv", "Range: bytes=-" + std::to_string(port.size() + 1) + "\r\n");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, port + "\n");
    EXPECT_EQ(Get("/p/1/other.csv").body, csv);
    sb->SetServerListGamePort(1); // a test's unreachable game server
    EXPECT_EQ(Get("/p/1/ServerList/ServerList_Plat_NONE.csv").body, "plat,serverId,name,ip,port\n0,1,沙盒,127.0.0.1,1\n");
}

// The privacy texts link to this server's pages whatever port it was given.
TEST_F(ContentServerTest, PrivacyTextsNameTheContentPort) {
    const std::string text = "完整条款：http://127.0.0.1:$contentPort/privaterule/privareRule.html\n";
    Write("root/privaterule/privaterule_TapTap.txt", text);
    // The same text outside the privaterule folder has to keep its placeholder.
    Write("root/p/other.txt", text);
    const std::string port = std::to_string(sb->ContentPort());
    EXPECT_EQ(Get("/privaterule/privaterule_TapTap.txt?a=7").body,
              "完整条款：http://127.0.0.1:" + port + "/privaterule/privareRule.html\n");
    EXPECT_EQ(Get("/p/other.txt").body, text);
}

TEST_F(ContentServerTest, KeepsTheConnectionForTheNextRequest) {
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->ContentPort()));
    const std::string request = "GET /empty.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    // Both requests go out in one write, so the server must keep what follows the first blank line
    // and treat it as the next request.
    ASSERT_TRUE(s.Write(request + request));
    // The connection is meant to stay open, so there is no end of stream to wait for and the read
    // is bounded by time.
    std::string both = s.Read(SIZE_MAX, 300ms);
    EXPECT_EQ(s.Ended(), TestSocket::End::Open);
    std::size_t count = 0;
    // Counts status lines. The file is empty, so no body can add a match.
    for (auto at = both.find("HTTP/1.1 200"); at != std::string::npos; at = both.find("HTTP/1.1 200", at + 1)) ++count;
    EXPECT_EQ(count, 2u);
}

TEST_F(ContentServerTest, ErrorFaultAnswersItsStatusAndCanBeLimitedToSomeRequests) {
    // The query is left out when the path's fault is looked up.
    EXPECT_EQ(Get("/a/error.txt?a=77").status, 503);
    sandbox::ContentFault once;
    once.status = 500;
    // The first request uses the fault up, and the next one gets the file again.
    once.times = 1;
    sb->SetContentFault("/a/file.bin", once);
    EXPECT_EQ(Get("/a/file.bin").status, 500);
    EXPECT_EQ(Get("/a/file.bin").status, 200);
    // Setting a fault again replaces the used-up one for that path.
    sb->SetContentFault("/a/file.bin", {.status = 404});
    EXPECT_EQ(Get("/a/file.bin").status, 404);
    sb->ClearContentFault("/a/file.bin");
    EXPECT_EQ(Get("/a/file.bin").status, 200);
}

TEST_F(ContentServerTest, StalledPathStopsAfterItsBytesThenGoesOn) {
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->ContentPort()));
    ASSERT_TRUE(s.Write("GET /a/stall.bin?version=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    // Taken after the request is written, so the server's pause of 300 ms may already be running.
    // The check for at least 250 ms below leaves room for that.
    const auto start = std::chrono::steady_clock::now();
    // 150 ms ends well inside the pause, so exactly the first five bytes have come and the
    // connection is still open. "complete" holds although 995 body bytes are still to come, so it
    // does not stand for the whole body.
    auto first = HttpReplyText::Parse(s.Read(SIZE_MAX, 150ms));
    ASSERT_TRUE(first.complete);
    EXPECT_EQ(first.body, file.substr(0, 5));
    EXPECT_EQ(s.Ended(), TestSocket::End::Open);
    std::string rest = s.ReadToEnd(3s);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(first.body + rest, file);
}

TEST_F(ContentServerTest, SlowPathTricklesTheBody) {
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->ContentPort()));
    ASSERT_TRUE(s.Write("GET /a/slow.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    // At 400 bytes a second about 80 bytes arrive in 200 ms, and the limit of 200 below leaves
    // slack for a slow machine. The whole file needs about 2.5 s, within the 5 s allowed for the
    // rest.
    auto early = HttpReplyText::Parse(s.Read(SIZE_MAX, 200ms));
    ASSERT_TRUE(early.complete);
    EXPECT_LT(early.body.size(), 200u); // 400 bytes a second
    EXPECT_GT(early.body.size(), 0u);
    EXPECT_EQ(early.body + s.ReadToEnd(5s), file);
}

TEST_F(ContentServerTest, DroppedPathEndsTheStreamEarly) {
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->ContentPort()));
    ASSERT_TRUE(s.Write("GET /a/drop.bin HTTP/1.1\r\nHost: x\r\n\r\n"));
    auto r = HttpReplyText::Parse(s.ReadToEnd());
    EXPECT_NE(s.Ended(), TestSocket::End::Open);
    // The headers still promise the full length. That is how a client can tell ten bytes of a cut
    // stream from a short file.
    EXPECT_EQ(r.Header("content-length"), "1000");
    EXPECT_EQ(r.body, file.substr(0, 10));

    TestSocket t;
    ASSERT_TRUE(t.Connect(sb->ContentPort()));
    ASSERT_TRUE(t.Write("GET /a/gone.bin HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(t.ReadToEnd(), "");
    EXPECT_NE(t.Ended(), TestSocket::End::Open);
}

TEST_F(ContentServerTest, PathsStayInsideTheContentFolder) {
    // The forms include plain dots, dots escaped in either case, escaped slashes and backslashes,
    // a broken escape and a target without a leading slash. "/a/..%2f..%2fsecret.txt" decodes to
    // "/a/../../secret.txt", so the path has to be judged after decoding.
    for (const char* target : {"/../secret.txt", "/a/../../secret.txt", "/%2e%2e/secret.txt", "/a/%2E%2E/%2e%2e/secret.txt",
                               "/a/..%2f..%2fsecret.txt", "/a%5c..%5c..%5csecret.txt", "/a/%zz", "relative.txt"}) {
        SCOPED_TRACE(target);
        auto r = Get(target);
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(r.body.find("SECRET"), std::string::npos);
    }
    // The path itself is well formed, so it is answered as not found and not as a bad request.
    auto link = Get("/link.txt"); // a link that leads out of the folder
    EXPECT_EQ(link.status, 404);
    EXPECT_EQ(link.body.find("SECRET"), std::string::npos);
}

TEST_F(ContentServerTest, MalformedRequestIsAnsweredAndTheServerGoesOn) {
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->ContentPort()));
    ASSERT_TRUE(s.Write("NOT HTTP AT ALL\r\n\r\n"));
    // ReadToEnd needs the server to close after its 400. The next request then uses a new
    // connection.
    EXPECT_EQ(HttpReplyText::Parse(s.ReadToEnd()).status, 400);
    EXPECT_EQ(Get("/a/file.bin").status, 200);
}

} // namespace
} // namespace sandboxtest
