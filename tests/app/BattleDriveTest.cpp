#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The sample world's battle player: its battles after the start data, played by the drive file people use to see
// them: the sparring record with its banner, numbers and skip, then the blood-arena record with a
// reserve drawer open. Without a window the drive's shots are skipped.
TEST(BattleDrive, TheSampleBattlesPlayThroughTheirDriveFile) {
    const std::string drive = SandboxClient::DriveFile("battle-replay.drive");
    ASSERT_FALSE(drive.empty()) << "tests/drives/battle-replay.drive missing";
    SandboxClient::Options options;
    options.player = "battle";
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_EQ(road.Log().find("技能:"), std::string::npos);
}
