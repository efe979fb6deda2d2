// The account-server envelope on the wire of the sandbox's account server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/login/AccountCommand.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "sandbox/AccountServer.h"
#include "sandbox/Sandbox.h"
#include "support/ClientGame.h"
#include "support/WaitUntil.h"

namespace {

// Every test runs against its own sandbox server, with loginUrl pointed at it. Addresses built by
// AccountCommand therefore travel over real HTTP and are judged by what the server recorded.
class AccountCommandTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    AccountCommandTest() {
        sandbox::SandboxConfig config;
        config.root = CLIENT_SOURCE_DIR "/sandbox/content";
        sb = std::make_unique<sandbox::Sandbox>(config);
        EXPECT_TRUE(sb->Start());
        // The setting takes JSON text, so the address is stored with its quotes.
        GameSettings::Instance().Set("loginUrl", "\"" + sb->AccountUrl() + "\"");
        // A fixed clock makes the signed time predictable: 1700000000123 ms goes out as keyTime
        // 1700000000, the milliseconds cut off.
        game().dataPool->SetServerTime(1700000000123);
    }
    // Sends the address and gives the query the server saw, as sent.
    std::string Sent(const std::string& url) {
        auto request = plat::HttpClient::Instance().Get(url);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return request->IsDone(); }));
        // The newest request is the last line. Its query is still percent-encoded, so tests can
        // check the escaping as well as the values; an empty log gives an empty string.
        const auto lines = sb->AccountRequests();
        return lines.empty() ? std::string() : nlohmann::json::parse(lines.back())["query"].get<std::string>();
    }
    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(AccountCommandTest, ValuesArriveWholeAndTheSignFollows) {
    const std::string query = Sent(AccountCommand::SignedUrl("", {{"nickName", "a&b c"}, {"password", "密码+%"}, {"quickReg", "login"}}));
    const auto values = sandbox::AccountServer::ParseQuery(query);
    // The three given values plus keyTime and sign.
    EXPECT_EQ(values.size(), 5u); // no parameter slipped in through the name
    EXPECT_EQ(values.at("nickName"), "a&b c");
    EXPECT_EQ(values.at("password"), "密码+%");
    EXPECT_EQ(values.at("keyTime"), "1700000000");
    // Characters 1 to 6 of the digest: its first character is never sent.
    const std::string digest = plat::Crypto::Sha1Hex(game().dataPool->defaultKey + "1700000000", true);
    EXPECT_EQ(values.at("sign"), digest.substr(1, 6));
    // "&quickReg=login&" is 16 characters long, so the sign must start directly behind the last
    // given value.
    EXPECT_EQ(query.find("sign="), query.find("&quickReg=login&") + 16);

    const std::string named = Sent(AccountCommand::SignedUrl("", {{"nickName", "玩家 一"}, {"password", "p"}, {"quickReg", "login"}}));
    // rfind from position 0 succeeds only for a prefix. The space must arrive as %20, and each
    // Chinese character as its three UTF-8 bytes.
    EXPECT_EQ(named.rfind("nickName=%E7%8E%A9%E5%AE%B6%20%E4%B8%80&password=p&", 0), 0u) << named;
    EXPECT_EQ(sandbox::AccountServer::ParseQuery(named).at("nickName"), "玩家 一");
}

TEST_F(AccountCommandTest, TimeCommandIsUnsignedAndTheReportKeepsItsEmptyKeys) {
    EXPECT_EQ(AccountCommand::UnsignedUrl("/ServerTime"), sb->AccountUrl() + "/ServerTime");
    const std::string report =
        Sent(AccountCommand::SignedUrl("/ShiMingRenZheng", {{"nickName", "u"}, {"sfz", ""}, {"trueName", ""}, {"year", ""}}));
    // A key with an empty value must still be sent as "sfz=", and the sign comes right after the
    // last of them.
    EXPECT_EQ(report.rfind("nickName=u&sfz=&trueName=&year=&sign=", 0), 0u) << report;
}

} // namespace
