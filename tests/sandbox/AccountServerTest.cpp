/*
 * Starts the sandbox's account server and checks its JSON answers over plain HTTP, its record of
 * requests and what it writes to the log. One fixture starts a sandbox with replies set in the
 * configuration. The other writes rule files to a temporary world folder, which has to happen
 * before its Start, and the last test uses the rules kept in the source tree. Together they pin
 * which source answers a path: a configured reply comes before a rule file and before a built-in
 * answer, and a path without any of them gets 404.
 */
#include "HttpReplyText.h"
#include "TestSocket.h"
#include "sandbox/Placeholders.h"
#include "sandbox/Sandbox.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandboxtest {
namespace {

using nlohmann::json;

class AccountServerTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use sb without checking
    // it.
    void SetUp() override {
        sandbox::SandboxConfig config;
        config.root = CLIENT_SOURCE_DIR "/sandbox/content";
        std::string error;
        // "at" is the placeholder alone and must come back as a number, while "note" has it inside
        // a text and stays a string. The "/JiLu" entry takes the place of the built-in answer for
        // that path.
        ASSERT_TRUE(config.LoadJson(R"({"account": {"replies": {
            "/": {"code": "login", "state": "success", "roleId": 7, "at": "$now", "note": "t=$now"},
            "/JiLu": {"state": "custom"}}}})",
                                    &error))
            << error;
        sb = std::make_unique<sandbox::Sandbox>(config);
        ASSERT_TRUE(sb->Start(&error)) << error;
    }

    HttpReplyText Get(const std::string& target) {
        return HttpReplyText::Parse(HttpExchange(sb->AccountPort(), "GET", target));
    }

    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(AccountServerTest, AnswersByCommandPathAndRecordsEachRequest) {
    // Read from the sandbox's own clock before the request. Together with a second reading after
    // the reply it brackets the server's time, so no tolerance is needed.
    const auto before = sandbox::NowMs();
    auto time = Get("/ServerTime");
    ASSERT_EQ(time.status, 200);
    auto t = json::parse(time.body);
    EXPECT_EQ(t["code"], "GetServerTime");
    EXPECT_GE(t["serverTime"].get<std::int64_t>(), before);
    EXPECT_LE(t["serverTime"].get<std::int64_t>(), sandbox::NowMs());

    auto login = Get("/?nickName=a%20b&password=pw&quickReg=login&sign=ABCDEF&keyTime=1");
    ASSERT_EQ(login.status, 200);
    auto l = json::parse(login.body);
    EXPECT_EQ(l["roleId"], 7);
    ASSERT_TRUE(l["at"].is_number_integer());
    EXPECT_GE(l["at"].get<std::int64_t>(), before);
    // Both placeholders of one reply must show the same moment: if "at" is 5000, "note" has to be
    // "t=5000".
    EXPECT_EQ(l["note"], "t=" + std::to_string(l["at"].get<std::int64_t>()));

    EXPECT_EQ(json::parse(Get("/JiLu?nickName=a&serverId=1&level=3&userName=x").body)["state"], "custom");
    auto unknown = Get("/NoSuchCommand");
    EXPECT_EQ(unknown.status, 404);

    // The four requests above are recorded in the order they were sent, including the one answered
    // with 404. So lines[1] is the login and lines[3] the unknown command.
    auto lines = sb->AccountRequests();
    ASSERT_EQ(lines.size(), 4u);
    auto second = json::parse(lines[1]);
    EXPECT_EQ(second["method"], "GET");
    EXPECT_EQ(second["path"], "/");
    // The record keeps the query as it was sent: "a%20b" is not decoded to "a b".
    EXPECT_EQ(second["query"], "nickName=a%20b&password=pw&quickReg=login&sign=ABCDEF&keyTime=1");
    EXPECT_TRUE(second["time"].is_number_integer());
    EXPECT_EQ(json::parse(lines[3])["path"], "/NoSuchCommand");
}

TEST_F(AccountServerTest, BuiltInRecordAnswerAndRuntimeReplies) {
    // A sandbox of its own, because the fixture's has a configured "/JiLu" reply that would hide
    // the built-in one.
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    sandbox::Sandbox plain(config);
    ASSERT_TRUE(plain.Start());
    auto r = HttpReplyText::Parse(HttpExchange(plain.AccountPort(), "GET", "/JiLu?nickName=a"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(json::parse(r.body)["state"], "success");

    // A text that is not JSON is refused with false. The valid one then works on the running
    // server without a restart, and the query after the path plays no part in finding it.
    EXPECT_FALSE(plain.SetAccountReply("/ZhuXiao", "{not json"));
    EXPECT_TRUE(plain.SetAccountReply("/ZhuXiao", R"({"state":"success"})"));
    EXPECT_EQ(HttpReplyText::Parse(HttpExchange(plain.AccountPort(), "GET", "/ZhuXiao?operate=2")).status, 200);
}

TEST_F(AccountServerTest, QueryWithPasswordNeverReachesTheLog) {
    // The capture has to exist before the request is made. That the request line was logged at all
    // is checked as well, since an empty log would also lack the password.
    testsupport::LogCapture log;
    Get("/?nickName=someone&password=hunter2secret&quickReg=login");
    EXPECT_TRUE(log.Contains("sandbox account: GET /"));
    EXPECT_FALSE(log.Contains("hunter2secret"));
}

// A world folder of the test's own: rule files read in name order, first match wins.
class AccountRulesTest : public ::testing::Test {
protected:
    // Creates the account folder when needed and replaces a file of the same name. The temporary
    // stream is closed at the end of the statement, so the text is in the file when Start reads
    // it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(world.path() / "account");
        std::ofstream(world.path() / "account" / name) << text;
    }
    // Returns the result instead of asserting it, so a test can also expect the start to fail.
    // Rule files have to be written first.
    bool Start(std::string* error = nullptr) {
        sandbox::SandboxConfig config;
        config.root = CLIENT_SOURCE_DIR "/sandbox/content";
        config.world = world.path().string();
        config.gameScript = R"({"rules":[]})"; // the test's world holds account rules only
        config.accountReplies["/Configured"] = R"({"from":"config"})";
        sb = std::make_unique<sandbox::Sandbox>(config);
        return sb->Start(error);
    }
    // An answer other than 200 becomes its bare status number, which lets a test compare it with
    // json(404) without parsing a body that may not be JSON.
    json Get(const std::string& target) {
        auto r = HttpReplyText::Parse(HttpExchange(sb->AccountPort(), "GET", target));
        return r.status == 200 ? json::parse(r.body) : json(r.status);
    }
    // Declared before sb: members are destroyed in reverse order, so the sandbox goes away while
    // its world folder still exists.
    testsupport::TempDir world;
    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(AccountRulesTest, FirstMatchingRuleOfTheFilesInNameOrderAnswers) {
    // Written before a.json although it sorts after it, so the test can tell name order from the
    // order of writing. Its "/" rule has no match and takes what a.json lets through.
    Write("b.json", R"({"rules":[{"path":"/","reply":{"from":"b"}},
        {"path":"/Configured","reply":{"from":"rule"}}]})");
    Write("a.json", R"({"rules":[{"path":"/","match":{"nickName":"a&b c","quickReg":"login"},
        "reply":{"from":"a","who":"$q:nickName","missing":"$q:none","at":"$now"}}]})");
    std::string error;
    ASSERT_TRUE(Start(&error)) << error;
    // The query is decoded before it is matched: "a%26b%20c" becomes "a&b c". The password is not
    // named in the rule, and such extra keys do not prevent a match.
    const json a = Get("/?nickName=a%26b%20c&password=x&quickReg=login");
    EXPECT_EQ(a["from"], "a");
    EXPECT_EQ(a["who"], "a&b c");
    // A $q placeholder for a key the query lacks gives an empty string and leaves the reply valid.
    EXPECT_EQ(a["missing"], "");
    EXPECT_TRUE(a["at"].is_number_integer());
    EXPECT_EQ(Get("/?nickName=a%26b%20c&quickReg=reg")["from"], "b"); // one value differs
    EXPECT_EQ(Get("/?quickReg=login")["from"], "b");                   // a matched key missing
    EXPECT_EQ(Get("/Configured")["from"], "config");                  // configured replies come first
    EXPECT_EQ(Get("/Other"), json(404));
}

TEST_F(AccountRulesTest, MalformedRuleFileStopsTheStartWithItsName) {
    // Valid JSON, but the rule has neither a path nor a reply, so the contents of a rule are
    // checked at the start and not just its syntax.
    Write("bad.json", R"({"rules":[{"match":{}}]})");
    std::string error;
    EXPECT_FALSE(Start(&error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
}

TEST(AccountWorld, ShippedLoginRulesAnswerTheSignInCases) {
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    config.world = CLIENT_SOURCE_DIR "/sandbox/world";
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;
    // The status is not looked at. A body that is not JSON makes json::parse throw, which gtest
    // reports as a failure of the test.
    auto get = [&](const std::string& target) {
        return json::parse(HttpReplyText::Parse(HttpExchange(sb.AccountPort(), "GET", target)).body);
    };
    EXPECT_EQ(get("/?nickName=player1&password=pass1234&quickReg=login")["state"], "success");
    EXPECT_EQ(get("/?nickName=player1&password=nope&quickReg=login")["state"], "error");
    // An unknown name is told apart from a wrong password: "notfound" here, "error" above.
    // Registering the same name then gives it back as userName.
    EXPECT_EQ(get("/?nickName=qqopenid_new&password=123456&quickReg=login")["state"], "notfound");
    EXPECT_EQ(get("/?nickName=qqopenid_new&password=123456&quickReg=reg")["userName"], "qqopenid_new");
    EXPECT_EQ(get("/ZhuXiao?nickName=player1&password=pass1234&operate=2")["state"], "success");
    EXPECT_EQ(get("/ShiMingRenZheng?nickName=player1&sfz=110101199003070011&trueName=x&year=34")["state"], "success");
}

} // namespace
} // namespace sandboxtest
