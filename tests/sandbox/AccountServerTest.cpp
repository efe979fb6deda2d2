#include "HttpReplyText.h"
#include "TestSocket.h"
#include "sandbox/Placeholders.h"
#include "sandbox/Sandbox.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandboxtest {
namespace {

using nlohmann::json;

class AccountServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox::SandboxConfig config;
        config.root = CLIENT_SOURCE_DIR "/sandbox/content";
        std::string error;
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
    EXPECT_EQ(l["note"], "t=" + std::to_string(l["at"].get<std::int64_t>()));

    EXPECT_EQ(json::parse(Get("/JiLu?nickName=a&serverId=1&level=3&userName=x").body)["state"], "custom");
    auto unknown = Get("/NoSuchCommand");
    EXPECT_EQ(unknown.status, 404);

    auto lines = sb->AccountRequests();
    ASSERT_EQ(lines.size(), 4u);
    auto second = json::parse(lines[1]);
    EXPECT_EQ(second["method"], "GET");
    EXPECT_EQ(second["path"], "/");
    EXPECT_EQ(second["query"], "nickName=a%20b&password=pw&quickReg=login&sign=ABCDEF&keyTime=1");
    EXPECT_TRUE(second["time"].is_number_integer());
    EXPECT_EQ(json::parse(lines[3])["path"], "/NoSuchCommand");
}

TEST_F(AccountServerTest, BuiltInRecordAnswerAndRuntimeReplies) {
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    sandbox::Sandbox plain(config);
    ASSERT_TRUE(plain.Start());
    auto r = HttpReplyText::Parse(HttpExchange(plain.AccountPort(), "GET", "/JiLu?nickName=a"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(json::parse(r.body)["state"], "success");

    EXPECT_FALSE(plain.SetAccountReply("/ZhuXiao", "{not json"));
    EXPECT_TRUE(plain.SetAccountReply("/ZhuXiao", R"({"state":"success"})"));
    EXPECT_EQ(HttpReplyText::Parse(HttpExchange(plain.AccountPort(), "GET", "/ZhuXiao?operate=2")).status, 200);
}

TEST_F(AccountServerTest, QueryWithPasswordNeverReachesTheLog) {
    testsupport::LogCapture log;
    Get("/?nickName=someone&password=hunter2secret&quickReg=login");
    EXPECT_TRUE(log.Contains("sandbox account: GET /"));
    EXPECT_FALSE(log.Contains("hunter2secret"));
}

} // namespace
} // namespace sandboxtest
