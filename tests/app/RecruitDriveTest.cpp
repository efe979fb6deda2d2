#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

// The recruitment drive against the sample world's recruit player (diamonds, bond value and blood
// essence to spend): the ten pull from the recruitment screen, its
// cards dealt around the new hero's pop-up, the box contents from the info button and the
// synthesis hall's costs.
TEST(RecruitDriveTest, TenPullThenBoxContentsAndTheSynthesisHall) {
    std::ifstream in(CLIENT_SOURCE_DIR "/tests/drives/recruit.drive", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream drive;
    drive << in.rdbuf();
    SandboxClient::Options options;
    options.player = "recruit";
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive.str());
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    const std::vector<nlohmann::json> pulls = road.RequestsOf(6);
    const size_t syntheses = road.RequestsOf(112).size();
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_EQ(pulls[0]["id"], 2);
    EXPECT_EQ(syntheses, 0u); // looking at the hall sends nothing
}
