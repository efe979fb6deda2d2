#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

#include "SandboxClient.h"

// The live board of player `campwar-live`, whose war is past the second day's door: the hub's
// battle door opens the board, which asks for the ranking and the war; its replay list and log
// fill from the hub's log, a log row asks for that fight's record, and the played record asks
// for the war again.
TEST(CampWarLiveDriveTest, TheBattleDoorLeadsToTheBoardItsLogAndAReplay) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "campwar-live";
    SandboxClient road(options);
    std::string drive = SandboxClient::DriveFile("campwar-live.drive", true);
    ASSERT_FALSE(drive.empty());
    const std::string step = "dump campwar-live-log.txt";
    ASSERT_NE(drive.find(step), std::string::npos);
    drive.replace(drive.find(step), step.size(), "dump " + road.File("campwar-live-log.txt"));
    ASSERT_TRUE(road.Start()) << road.error();
    const auto r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    // One sentence a fight, in arrival order: a won streak, and a streak its winner ended.
    std::map<std::string, std::string> sentences;
    std::ifstream in(road.File("campwar-live-log.txt"));
    const std::regex row(R"(Content/(bar\d)/txtLog label .* text="(.*)\"$)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, row)) sentences[m[1]] = m[2];
    ASSERT_EQ(sentences.size(), 6u);
    const std::regex won(R"(^\d{1,2}:\d\d 沙盒勇者战胜了烈焰战神取得了3连胜$)");
    const std::regex ended(R"(^\d{1,2}:\d\d 狂风剑圣的12连胜被月影游侠终结$)");
    EXPECT_TRUE(std::regex_match(sentences["bar0"], won)) << sentences["bar0"];
    EXPECT_TRUE(std::regex_match(sentences["bar4"], ended)) << sentences["bar4"];

    std::vector<int> operates;
    for (const auto& q : road.RequestsOf(293)) {
        operates.push_back(q.value("operate", -1));
        if (q["operate"] == 8) {
            EXPECT_EQ(q["rank"], 1) << "the first row's log index";
        }
    }
    EXPECT_TRUE(SandboxClient::InOrder(operates, {5, 9, 5, 8, 5}));
    EXPECT_EQ(std::count(operates.begin(), operates.end(), 8), 1);
    EXPECT_EQ(std::count(operates.begin(), operates.end(), 7), 0) << "no road is chosen past the door";
    int boardRanks = 0;
    for (const auto& q : road.RequestsOf(20))
        if (q["rankId"] == 9) ++boardRanks;
    EXPECT_GE(boardRanks, 2) << "the hub's and the board's";
}
