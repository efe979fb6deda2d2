// The saved account: "roleData", the credential store and the player's server list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/device/CredentialStore.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"

namespace {

// ConfigVo is the state these tests share with Login: SaveConfig writes it out and LoadConfig
// fills it, so a test that wants to prove a value came from disk has to reset it first.
class LoginSavedAccountTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    ConfigVo& config() { return game().dataPool->configVo; }
    // A missing entry reads as "", so an empty result means either no password or an empty one.
    std::string Stored(const std::string& user) {
        return plat::CredentialStore(folders()).GetPassword(user).value_or("");
    }
};

TEST_F(LoginSavedAccountTest, SaveKeepsThePasswordOutOfTheFileAndLoadFindsItInTheStore) {
    config().userName = "hero";
    config().password = "s3cret";
    config().serverId = 7;
    config().openId = "";
    config().lockCamare = "1";
    Login::SaveConfig();
    // The first line holds the name, an empty slot where the password used to be, the server id
    // and a last field that is empty here. The settings follow, one to a line.
    EXPECT_EQ(Tools::LoadFile("", "roleData"), (std::vector<std::string>{"hero||7|", "1", "1", "0", "0"}));
    EXPECT_EQ(Stored("hero"), "s3cret");

    // Without this reset the checks below would pass on the values set above.
    config() = ConfigVo();
    ASSERT_TRUE(Login::LoadConfig());
    EXPECT_EQ(config().userName, "hero");
    EXPECT_EQ(config().password, "s3cret");
    EXPECT_EQ(config().serverId, 7);
    EXPECT_EQ(config().lockCamare, "1");
}

TEST_F(LoginSavedAccountTest, PasswordOfAnEarlierVersionMovesToTheStoreAndLeavesTheFile) {
    // The password still stands in the second field. One load has to put it in memory and in the
    // store, then rewrite the line with that slot empty.
    Tools::CreateFile("", "roleData", "old|plainpw|4|\r\n\r\n1\r\n0\r\n2");
    ASSERT_TRUE(Login::LoadConfig());
    EXPECT_EQ(config().password, "plainpw"); // signs in with it once more
    EXPECT_EQ(Stored("old"), "plainpw");
    EXPECT_EQ(Tools::LoadFile("", "roleData").at(0), "old||4|");
    // Taken from the fifth line; the empty second line keeps its place and does not shift those
    // after it.
    EXPECT_EQ(config().tuijianIndex, "2");
}

TEST_F(LoginSavedAccountTest, PasswordOfANameThatIsNotUtf8SurvivesEveryLaterLoad) {
    using namespace std::string_literals;
    // The s suffix makes std::string literals that keep the zero byte, where a plain C string
    // would end.
    const struct {
        std::string file, user, password;
    } cases[] = {
        {"\xEC|\x00|1"s, "\xEC", "\x00"s},
        {"na\xFFme|pw|2|\r\n1"s, "na\xFFme", "pw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        Tools::CreateFile("", "roleData", c.file);
        // The first load moves the password out of the file; the second and third must find it
        // again from what the first one left behind.
        for (int load = 1; load <= 3; ++load) {
            config() = ConfigVo();
            ASSERT_TRUE(Login::LoadConfig()) << "load " << load;
            EXPECT_EQ(config().userName, c.user) << "load " << load;
            EXPECT_EQ(config().password, c.password) << "load " << load;
        }
    }
}

TEST_F(LoginSavedAccountTest, DamagedOrMissingFileIsNoAccountAndNothingIsOverwritten) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Login::LoadConfig());
    // Too few fields in the first two texts, and a server id that is not a number in the third.
    for (const char* text : {"onlyname", "name|pw", "name||notanumber|"}) {
        Tools::CreateFile("", "roleData", text);
        EXPECT_FALSE(Login::LoadConfig()) << text;
        EXPECT_EQ(Tools::LoadFile("", "roleData").at(0), text);
    }
    EXPECT_TRUE(log.Contains("roleData is damaged"));
}

// A bar separates fields and a line break separates lines, so such a name would shift everything
// after it. The save is then dropped as a whole: neither the file nor the store changes.
TEST_F(LoginSavedAccountTest, NameThatWouldBreakTheFileIsNeverWritten) {
    EXPECT_TRUE(Login::NameFitsFile("ordinary_name"));
    for (const char* bad : {"a|b", "a\nb", "a\rb"}) EXPECT_FALSE(Login::NameFitsFile(bad)) << bad;
    Tools::CreateFile("", "roleData", "kept||1|");
    config().userName = "a|b";
    config().password = "x";
    Login::SaveConfig();
    EXPECT_EQ(Tools::LoadFile("", "roleData").at(0), "kept||1|");
    EXPECT_EQ(Stored("a|b"), "");
}

TEST_F(LoginSavedAccountTest, RandStringIsEightLowercaseLettersOrDigits) {
    for (int i = 0; i < 200; ++i) {
        const std::string s = Login::RandString();
        ASSERT_EQ(s.size(), 8u);
        for (char c : s) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << s;
    }
    // 36 characters in 8 places give about 2.8 trillion strings, so two evenly drawn ones
    // practically never match.
    EXPECT_NE(Login::RandString(), Login::RandString());
}

TEST_F(LoginSavedAccountTest, ServerMergeAppendsOnlyNewServersOfThisAccount) {
    game().loginName = "me";
    // The three arrays run in parallel: entry i of each describes the same server. Returns the
    // stored text after the merge.
    const auto merge = [](const char* ids, const char* levels, const char* names) {
        LoginManager::SaveServerInfoFromLoginServer(nlohmann::json::parse(ids), nlohmann::json::parse(levels),
                                                    nlohmann::json::parse(names));
        return localStorage::getItem("myServer1");
    };
    // Empty, "null" and unreadable texts are an empty list.
    for (const char* before : {"", "null", "{broken"}) {
        localStorage::setItem("myServer1", before);
        EXPECT_EQ(nlohmann::json::parse(merge("[1]", "[5]", R"(["a"])")),
                  nlohmann::json::parse(R"([{"serverId":1,"loginName":"me","name":"a","level":5}])"))
            << before;
    }
    // Server 1 is already listed for "me" and keeps level 9. Server 2 is listed only for "other",
    // so it counts as new for "me" and is appended: 2 + 1 = 3 entries.
    localStorage::setItem("myServer1", R"([{"serverId":1,"loginName":"me","name":"old","level":9},
                                           {"serverId":2,"loginName":"other","name":"o","level":1}])");
    const auto after = nlohmann::json::parse(merge("[1,2]", "[5,6]", R"(["a","b"])"));
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]["name"], "old"); // never updated
    EXPECT_EQ(after[2], nlohmann::json::parse(R"({"serverId":2,"loginName":"me","name":"b","level":6})"));
    // No writer stores "null".
    localStorage::setItem("myServer1", "");
    EXPECT_EQ(merge("[]", "[]", "[]"), "[]");
}

} // namespace
