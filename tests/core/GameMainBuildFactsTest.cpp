#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "support/LogCapture.h"

namespace {

// The build facts come from the settings when the root object is made; a value that is no
// platform keeps the built-in one.
TEST(GameMainBuildFacts, ReadFromTheSettingsAtCreation) {
    GameSettings& s = GameSettings::Instance();
    struct Case {
        const char* platId;
        PlatDefine expected;
    };
    const Case cases[] = {{"4", PlatDefine::Plat_Test}, {"0", PlatDefine::Plat_NONE}, {"12", PlatDefine::Plat_IOS_Offical},
                          {"\"4\"", PlatDefine::Plat_IOS_Offical}};
    s.Set("serverType", "3");
    s.Set("packageVersion", "7");
    s.Set("iosSmallVersion", "2");
    s.Set("startVersion", "\"version1600000000000\"");
    s.Set("loadServerFromServer", "true");
    for (const Case& c : cases) {
        s.Set("platId", c.platId);
        testsupport::LogCapture log;
        plat::Runtime rt;
        GameMain* gm = rt.Create("GameMain")->AddComponent<GameMain>();
        EXPECT_EQ(gm->platId, c.expected) << c.platId;
        EXPECT_EQ(gm->serverType, 3);
        EXPECT_EQ(gm->packageVersion, 7);
        EXPECT_EQ(gm->iosSmallVersion, 2);
        EXPECT_EQ(gm->startVersion, "version1600000000000");
        EXPECT_TRUE(gm->loadServerFromServer);
        EXPECT_EQ(log.Contains("no platform"), std::string(c.platId) == "12") << c.platId;
    }
    // Back to the build's own file for the tests that follow.
    s.Load(GameSettings::DefaultFile());
}

} // namespace
