#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The settings drive against the sandbox, headless: the head icon of the top bar opens the
// settings, a rename goes through the sandbox's pd 1002, and the title screen lists a title.
namespace {

std::string DriveWithoutShots(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("shot ", 0) != 0) out << line << "\n";
    return out.str();
}

TEST(SettingsDriveTest, HeadIconRenameAndTitles) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const std::string drive = DriveWithoutShots(std::filesystem::path(CLIENT_SOURCE_DIR) / "tests/drives/settings.drive");
    ASSERT_NE(drive.find("quit"), std::string::npos);
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
