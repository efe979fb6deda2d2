#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The red dots against the sandbox, headless: the returning player's start data leaves a free
// arena attempt and an unclaimed sign-in, so the city's arena button and the top bar's daily
// button show their dots; in the "reddot" world the server later sends both as claimed, and the
// dots go. Shots are left out here.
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
