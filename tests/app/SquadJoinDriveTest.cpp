#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// A player without a squad, from the adventure's buttons: the squad list with a full squad and a
// pending application, an application, a search by name, a founding and the new squad's hub.
TEST(SquadJoinDriveTest, ListApplySearchAndFound) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "squadless";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("squad-join.drive", true));
    const std::vector<nlohmann::json> requests = road.RequestsOf(45);
    std::vector<int> ops;
    for (const nlohmann::json& request : requests) ops.push_back(request.value("operate", 0));
    EXPECT_TRUE(SandboxClient::InOrder(ops, {1, 4, 11, 2, 3})) << nlohmann::json(ops).dump();
    // The full squad's join and the empty name sent nothing.
    const std::vector<nlohmann::json> applied = SandboxClient::OfOperate(requests, 4),
                                      found = SandboxClient::OfOperate(requests, 11),
                                      founded = SandboxClient::OfOperate(requests, 2);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0]["param"], 102);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["paramString"], "雷霆");
    ASSERT_EQ(founded.size(), 1u);
    EXPECT_EQ(founded[0]["paramString"], "飞龙");
}
