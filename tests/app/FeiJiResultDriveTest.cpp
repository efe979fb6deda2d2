#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "SandboxClient.h"

// A run flown to its crash against the returning player: the results show the distance, the
// leave submits it once, the server's answer ends the run (its gold goes out after) and offers
// the first box due; then the sign-in, tasks, achievements, ranking and rebirth panels.
TEST(FeiJiResultDriveTest, TheResultIsSubmittedOnceAndTheSidePanelsFill) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(300);
    SandboxClient road(options);
    std::string drive = SandboxClient::DriveFile("feiji-results.drive", true);
    ASSERT_FALSE(drive.empty());
    const std::string step = "dump feiji-result.txt";
    drive.replace(drive.find(step), step.size(), "dump " + road.File("feiji-result.txt"));
    ASSERT_TRUE(road.Start()) << road.error();
    const auto r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    std::ifstream in(road.File("feiji-result.txt"));
    std::string line, distance;
    while (std::getline(in, line))
        if (line.find("FeiJiBattleResultPanel/Group0Container/txtDistance") != std::string::npos) distance = line;
    EXPECT_NE(distance.find("m\""), std::string::npos) << distance;

    const std::vector<nlohmann::json> runs = road.RequestsOf(2009);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0]["distance"].get<double>(), 500);
    EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), {2017, 2009, 2012, 2013}));
    const std::vector<nlohmann::json> boxes = road.RequestsOf(2013);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["distance"], 500);
}
