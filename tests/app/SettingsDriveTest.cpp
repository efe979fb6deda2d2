#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The settings drive against the sandbox, headless: the head icon of the top bar opens the
// settings, a rename goes through the sandbox's pd 1002, the music picker marks the track picked,
// and the title screen lists a title.
namespace {

TEST(SettingsDriveTest, HeadIconRenameAndTitles) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const std::string drive = SandboxClient::DriveFile("settings.drive", true);
    ASSERT_NE(drive.find("quit"), std::string::npos);
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
