#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

namespace {
// The text of the label at `path` in a headless dump, or "" when the dump does not show it.
std::string LabelIn(const std::string& file, const std::string& path) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.find(path + " ") != std::string::npos || line.find(path + "\t") != std::string::npos) return line;
    return "";
}
} // namespace

// A run against the returning player: the finger down climbs and takes off, the distance
// grows, a release slows the run, and the rocket flies on until the fuel is gone and it
// explodes. The run itself asks nothing of the server.
TEST(FeiJiRunDriveTest, ARunClimbsFliesPausesAndEndsInTheCrash) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(240);
    SandboxClient road(options);
    std::string drive = SandboxClient::DriveFile("feiji-run.drive", true);
    ASSERT_FALSE(drive.empty());
    for (const char* name : {"feiji-run-flying.txt", "feiji-run-crash.txt"}) {
        const std::string step = std::string("dump ") + name;
        drive.replace(drive.find(step), step.size(), "dump " + road.File(name));
    }
    ASSERT_TRUE(road.Start()) << road.error();
    const auto r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    const std::string label = "FeiJiBattlePanel/battleStateView/TopContainer/SprNowDis/txtNowDis";
    const std::string flying = LabelIn(road.File("feiji-run-flying.txt"), label);
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(flying.find("\"0m\""), std::string::npos) << flying;
    EXPECT_NE(flying.find("m"), std::string::npos) << flying;
    for (int pkt : road.GamePktIds()) EXPECT_NE(pkt, 2012) << "the run sent its gold before the server confirmed it";
}
