#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// Heroes at work against the sample world's squad player: the bounty board with a proposal for
// every waiting task, a task's hero choice, the stationed-hero overview, and the main character's
// assist slots from the city map's button to a hero placed in slot 1.
TEST(SquadWorkDriveTest, TasksStationsAndAnAssistPlaced) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "squad";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("squad-work.drive", true));
    // Proposals are not requests: nothing started the tasks.
    EXPECT_TRUE(road.RequestsOf(44).empty());
    const std::vector<nlohmann::json> places = road.RequestsOf(288);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0]["operate"], 1);
    EXPECT_EQ(places[0]["zuzhanId"], 80000001);
    EXPECT_EQ(places[0]["pos"], 1);
    EXPECT_EQ(places[0]["heroIndex"], 7);
}
