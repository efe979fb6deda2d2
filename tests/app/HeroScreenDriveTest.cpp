#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"
#include "app/DriveScript.h"

// The hero screen's drive file against the sample world: the main role's screen from the main
// scene with its worn title (a tap opens the title list), a page to the next line-up hero, and a
// lock the sandbox answers.
TEST(HeroScreenDriveTest, MainRoleThenNextHeroAndItsLock) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("hero-screen.drive"));
    int locks = 0;
    for (const nlohmann::json& request : road.RequestsOf(252)) {
        ++locks;
        EXPECT_EQ(request["heroIndex"], 2);
    }
    EXPECT_EQ(locks, 1);
}

TEST(HeroScreenDriveTest, HeroStepNeedsAWholeIndex) {
    std::string error;
    auto ok = DriveScript::Parse("hero 12\nquit\n", "drive.txt", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->steps()[0].kind, DriveStep::Kind::Hero);
    EXPECT_EQ(ok->steps()[0].heroIndex, 12);
    for (const char* bad : {"hero\n", "hero main\n", "hero 3 4\n"}) {
        EXPECT_FALSE(DriveScript::Parse(bad, "drive.txt", error)) << bad;
        EXPECT_EQ(error, "drive.txt:1: hero needs a hero index (a whole number)") << bad;
    }
}
