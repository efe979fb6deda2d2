#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "SandboxClient.h"

// The daily panel against the returning player: its activity hub with the 7-day event opened,
// the task tab with its finished task claimed through the sandbox and gone from the answer, the
// step that claim reached in its pop-up, the achievement screen with a series expanded and its
// title previewed, the title screen's preview, and the task list on its own.
TEST(TasksDriveTest, TaskClaimAndAchievementSeries) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("tasks.drive", true)) << road.error() << road.Log();
    const auto claims = road.RequestsOf(16);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["taskId"], 1);
    EXPECT_TRUE(road.RequestsOf(19).empty());
}
