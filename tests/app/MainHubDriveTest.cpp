#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The main hub's drive file against the sandbox, headless: the returning player lands on the
// main screen, sees level and gold in the top bar, opens the city, finds every feature caption,
// drags the map to its clamp and taps the bag in the button group. Shots are left out here.
namespace {

TEST(MainHubDriveTest, TheReturningPlayerWalksTheMainHub) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const std::string drive = SandboxClient::DriveFile("main-hub.drive", true);
    ASSERT_NE(drive.find("quit"), std::string::npos);
    const ProcessResult r = road.Run(drive);
    // The bag is opened by id: whether its screen exists or not, the drive goes on to its end.
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
