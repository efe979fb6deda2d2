#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

// The hero screen's drive file against the sample world: the main role's screen from the main
// scene, a page to the next line-up hero, and a lock the sandbox answers.
TEST(HeroScreenDriveTest, MainRoleThenNextHeroAndItsLock) {
    std::ifstream in(CLIENT_SOURCE_DIR "/tests/drives/hero-screen.drive", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream drive;
    drive << in.rdbuf();
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive.str());
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    int locks = 0;
    for (const nlohmann::json& req : road.GameRequests()) {
        const nlohmann::json& request = req["request"];
        if (request.value("pktId", -99) != 252) continue;
        ++locks;
        EXPECT_EQ(request["heroIndex"], 2);
    }
    EXPECT_EQ(locks, 1);
}
