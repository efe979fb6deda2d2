/*
 * Checks the sign-in data that LoginPacket builds from the game root. The tests set fields on
 * game(), construct a packet and read the JSON that GetData() returns. The device ids are in the
 * packet as soon as it is constructed, while the server time is read by GetData(), so the order of
 * these steps matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LoginPacket.h"
#include "support/ClientGame.h"

namespace {

class LoginPacketTest : public ::testing::Test, public testsupport::ClientGame {};

TEST_F(LoginPacketTest, GuestFlagOnlyWhenBothNamesHaveTheGuestForm) {
    struct Case {
        const char* user;
        const char* login;
        bool youke;
    } cases[] = {
        {"ten1234567vk", "ten1234567vk", true},
        {"ten123456vk", "ten123456vk", false},    // 11 characters
        {"ten1234567VK", "ten1234567VK", false},  // case counts
        {"ten1234567vk", "player1", false},
        {"player1", "ten1234567vk", false},
    };
    for (const Case& c : cases) {
        game().userName = c.user;
        game().loginName = c.login;
        // Built after the names are set, so the row holds whether they are read on construction or
        // by GetData().
        LoginPacket pkt;
        EXPECT_EQ(pkt.GetData()["youke"], c.youke) << c.user << " / " << c.login;
    }
}

TEST_F(LoginPacketTest, DefaultsAndASigningKeyThatOnlyFollowsTheTime) {
    game().imei = "dev-1";
    game().caid = "caid-1";
    LoginPacket pkt;
    EXPECT_EQ(pkt.year, 99);
    EXPECT_EQ(pkt.chanelId, "0");
    EXPECT_EQ(pkt.passWord, "abc");
    EXPECT_EQ(pkt.userName, pkt.passWord);
    EXPECT_EQ(pkt.idfa, "dev-1");
    EXPECT_EQ(pkt.caid, "caid-1");
    EXPECT_FALSE(pkt.osVer.empty());

    game().dataPool->SetServerTime(1700000000999);
    game().dataPool->key = "a-session-key-that-must-not-be-used";
    game().loginName = "someone";
    const auto a = pkt.GetData();
    game().loginName = "another";
    const auto b = LoginPacket().GetData();
    // 1700000000999 milliseconds become 1700000000 seconds: the fraction is cut, not rounded.
    EXPECT_EQ(a["keyTime"], 1700000000);
    EXPECT_EQ(a["key"], b["key"]);
    // One second later is enough to give another key.
    game().dataPool->SetServerTime(1700000001999);
    EXPECT_NE(LoginPacket().GetData()["key"], a["key"]);
}

} // namespace
