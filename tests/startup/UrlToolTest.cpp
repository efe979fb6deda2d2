/*
 * Checks the addresses and feature switches that are derived from the platform, channel and
 * settings of the running game. Each test changes fields on the GameMain of its own StartupGame
 * and calls the static UrlTool and PlatConfig functions, which read them at every call. The
 * settings and UrlTool::cdnUrl are process-wide, so the constructor sets both up before each test.
 */
#include "startup/UrlTool.h"

#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "startup/PlatConfig.h"

namespace {

class UrlToolTest : public ::testing::Test {
protected:
    UrlToolTest() {
        GameSettings::Instance().Load(std::filesystem::path(CLIENT_SOURCE_DIR) / "res/settings.json");
        UrlTool::cdnUrl = "http://cdn.test/root"; // no "/" at the end: one is added
    }
    // cdnUrl is static and would otherwise carry this address into tests of other fixtures.
    ~UrlToolTest() override { UrlTool::cdnUrl.clear(); }
    GameMain& g() { return game.game(); }

    testsupport::StartupGame game;
};

TEST_F(UrlToolTest, BuildFolderPerPlatformComesFromTheSettings) {
    // Several platforms share a folder: Plat_RedovEda gets that of Plat_QuDao, and Plat_360 and
    // Plat_HuYu get that of Plat_NONE.
    const std::pair<PlatDefine, const char*> cases[] = {
        {PlatDefine::Plat_IOS_Offical, "qvtDravikIOSOffical/"}, {PlatDefine::Plat_NONE, "qvtDravikAndroidTap/"},
        {PlatDefine::Plat_HaoYouKuaiBao, "qvtDravikAndroidTap/"}, {PlatDefine::Plat_IOS_NoPublish, "qvtDravikIOSTest/"},
        {PlatDefine::Plat_Test, "qvtDravikTest/"},               {PlatDefine::Plat_QuDao, "qvtDravikQuDao/"},
        {PlatDefine::Plat_RedovEda, "qvtDravikQuDao/"},          {PlatDefine::Plat_LeWan, "qvtDravikLeWan/"},
        {PlatDefine::Plat_360, "qvtDravikAndroidTap/"},          {PlatDefine::Plat_HuYu, "qvtDravikAndroidTap/"},
    };
    for (auto [plat, folder] : cases) {
        g().platId = plat;
        EXPECT_EQ(UrlTool::GetPackageUrl(), std::string("http://cdn.test/root/") + folder) << int(plat);
    }
    g().platId = PlatDefine::Plat_Test;
    g().packageVersion = 12;
    EXPECT_EQ(UrlTool::GetUpdateUrl(), "http://cdn.test/root/qvtDravikTest/12/");
}

TEST_F(UrlToolTest, PrivacyPageEndsWithTheChannelWord) {
    // The value is JSON text, hence the inner quotes. It ties a channel id to the name after
    // "channel.", and the third row expects that name for the id.
    GameSettings::Instance().Set("channel.HuaWei", "\"00000000000000AA\"");
    struct Case {
        PlatDefine plat;
        const char* channel;
        const char* word;
    };
    // Under Plat_QuDao an unknown channel such as SomeStore is passed through unchanged. The last
    // row repeats the channel of the fourth under Plat_LeWan and gets an empty word.
    const Case cases[] = {
        {PlatDefine::Plat_NONE, "0", "TapTap"},       {PlatDefine::Plat_IOS_Offical, "0", "IOS"},
        {PlatDefine::Plat_QuDao, "00000000000000AA", "HuaWei"}, {PlatDefine::Plat_QuDao, "oppo", "OPPO"},
        {PlatDefine::Plat_QuDao, "SomeStore", "SomeStore"},      {PlatDefine::Plat_LeWan, "oppo", ""},
    };
    for (const Case& c : cases) {
        g().platId = c.plat;
        g().channelId = c.channel;
        EXPECT_EQ(UrlTool::GetPrivareRuleUrl(), std::string("http://cdn.test/root/privaterule/privareRule.html?param1=") + c.word)
            << int(c.plat) << " " << c.channel;
    }
}

TEST_F(UrlToolTest, PlatformSwitches) {
    g().platId = PlatDefine::Plat_NONE;
    g().ifQQinstalled = true;
    EXPECT_TRUE(PlatConfig::ShowQQ());
    EXPECT_TRUE(PlatConfig::ShowShare());
    EXPECT_EQ(PlatConfig::LoadSetPanelIndex(), "");
    EXPECT_EQ(PlatConfig::ServerUrl(), "http://cdn.test/root/qvtDravikAndroidTap/1/ServerList/ServerList_Plat_NONE.csv");
    g().adTag = "pelu";
    EXPECT_FALSE(PlatConfig::ShowQQ());
    // Cleared so that the next ShowQQ result comes from the platform and not from the tag.
    g().adTag.clear();
    g().platId = PlatDefine::Plat_HaoYouKuaiBao;
    EXPECT_FALSE(PlatConfig::ShowQQ());
    EXPECT_EQ(PlatConfig::LoadSetPanelIndex(), "3");
    g().platId = PlatDefine::Plat_IOS_Offical;
    g().inReview = true;
    EXPECT_FALSE(PlatConfig::ShowQQ());
    EXPECT_FALSE(PlatConfig::ShowWeiXin());
    EXPECT_FALSE(PlatConfig::ShowShare());
    EXPECT_EQ(PlatConfig::LoadSetPanelIndex(), "2");
}

} // namespace
