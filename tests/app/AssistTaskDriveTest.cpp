#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// An ordinary main hero's slot 2 opened by its unlock task, against the sample world's assist
// player: from the main screen's assist button through the hero list to the locked slot, the
// task of slot 3 refused, slot 2's started, given up, started again, its goal reached and finished.
TEST(AssistTaskDriveTest, SlotTwoOpenedByItsTask) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "assist";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("assist-task.drive", true));
    const std::vector<nlohmann::json> tasks = road.RequestsOf(287);
    ASSERT_EQ(tasks.size(), 4u);
    const int operates[] = {1, 3, 1, 2}; // start, give up, start, finish
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i]["operate"], operates[i]) << "request " << i;
        EXPECT_EQ(tasks[i]["heroTemplateId"], 80600014) << "request " << i;
    }
    // Nothing was placed on the way.
    EXPECT_TRUE(road.RequestsOf(288).empty());
}
