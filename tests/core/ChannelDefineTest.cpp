/*
 * Loads the default settings file, then checks the form and distinctness of the store channel
 * codes along with two fixed channel names.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ChannelDefine.h"
#include "core/GameSettings.h"

TEST(ChannelDefine, StoreCodesAreSixteenUppercaseHexDigitSettings) {
    // Loading comes before the codes are fetched, and a failed load ends the test here.
    ASSERT_TRUE(GameSettings::Instance().Load(GameSettings::DefaultFile()));
    const std::string codes[] = {ChannelDefine::HuaWei(),   ChannelDefine::UC(),       ChannelDefine::XiaoMi(),
                                 ChannelDefine::YingYongBao(), ChannelDefine::BiliBili(), ChannelDefine::HuYu(),
                                 ChannelDefine::_4399(),    ChannelDefine::Samsung()};
    std::set<std::string> distinct;
    for (const std::string& code : codes) {
        EXPECT_EQ(code.size(), 16u) << code;
        EXPECT_EQ(code.find_first_not_of("0123456789ABCDEF"), std::string::npos) << code;
        distinct.insert(code);
    }
    // The set drops duplicates, so a size of eight means that no two channels share a code.
    EXPECT_EQ(distinct.size(), 8u);
    // The word-named channels are fixed, whatever the build.
    EXPECT_STREQ(ChannelDefine::DouYin1, "douyinxiazai1");
    EXPECT_STREQ(ChannelDefine::OPPO, "oppo");
}
