#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The red dots against the sandbox, headless. The returning player's start data (stage 71) leaves
// a free arena attempt and an unclaimed sign-in, so the city's arena button and the top bar's
// daily button show their dots; today's bond dungeon has three attempts left, so the daily
// dungeon button shows its dot too, while the special dungeons (open past stage 80) and the world
// boss (past 170) are not open yet and show none. The "reddot" world is at stage 200 with the
// special dungeons' and the world boss's attempts left and both boss events running with
// challenges left; the server later sends the arena and sign-in as claimed, every attempt spent and
// every boss box taken, and all those dots go (the events' dots are part of the daily button's).
// Shots are left out here.
namespace {

std::string DriveWithoutShots(const std::string& name) { return SandboxClient::DriveFile(name, true); }

TEST(RedPointDriveTest, TheStartDataLightsTheArenaAndSignInDots) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(DriveWithoutShots("reddot.drive"));
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

TEST(RedPointDriveTest, TheClaimsFromTheServerHideThem) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    options.player = "reddot";
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(DriveWithoutShots("reddot-claimed.drive"));
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
