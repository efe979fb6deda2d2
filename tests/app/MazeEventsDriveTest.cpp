#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The maze's event dialogs against the sample world's maze-events player, whose run holds the
// revival effect: the revival on entering, the box of line 2, the riddle of line 3 answered
// wrong, and the temple of line 4 with the revival picked and used. Each step of the run goes
// out once, in the order a player takes it.
TEST(MazeEventsDriveTest, RevivalBoxRiddleAndTempleEachSendTheirStep) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "maze-events";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("maze-events.drive", true));
    struct Step {
        const char* what;
        int operate, pos, param;
    };
    const Step wanted[] = {
        {"the revival of the hero fallen before the run came in", 7, 2, 104},
        {"the box picked on line 2", 1, 2, 0},
        {"the riddle picked on line 3", 1, 1, 0},
        {"the riddle's second answer", 4, 2, 2},
        {"the temple picked on line 4", 1, 3, 0},
        {"the temple's third effect, the revival", 5, 2, 2},
        {"the revival of the hero the riddle struck down", 7, 2, 111},
    };
    const std::vector<nlohmann::json> steps = road.RequestsOf(277);
    ASSERT_EQ(steps.size(), std::size(wanted));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(wanted[i].what);
        EXPECT_EQ(steps[i]["operate"], wanted[i].operate);
        EXPECT_EQ(steps[i]["pos"], wanted[i].pos);
        EXPECT_EQ(steps[i]["param"], wanted[i].param);
    }
}
