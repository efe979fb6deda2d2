#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// The sample sparring battle ends on its result screen: the merged gold, the damage statistics
// of the heroes, and closing both takes the full-screen battle away; the blood-arena record
// follows, then the tower record, whose result closes the full-screen battle too.
TEST(BattleResultDrive, TheSparringResultShowsItsRewardsAndDamage) {
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/tests/drives/battle-result.drive");
    ASSERT_TRUE(file) << "tests/drives/battle-result.drive missing";
    std::stringstream drive;
    drive << file.rdbuf();
    SandboxClient::Options options;
    options.player = "battle";
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive.str());
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}
