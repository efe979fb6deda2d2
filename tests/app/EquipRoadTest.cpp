#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

namespace {

std::string DriveFile(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/drives/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The returning player with the sample world's bag and wardrobe reaches the main screen and the
// set pop-up opens on the sample six-piece set with its "件" rows (tests/drives/taozhuang.drive).
TEST(EquipRoadTest, TheSetPopUpOpensOnTheSampleSetAfterTheMainRoad) {
    const std::string drive = DriveFile("taozhuang.drive");
    ASSERT_FALSE(drive.empty());
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_EQ(road.Log().find("pd 1007"), std::string::npos) << "the sample bag reads without errors";
    EXPECT_EQ(road.Log().find("pd 1087"), std::string::npos);
}

} // namespace
