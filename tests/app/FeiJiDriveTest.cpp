#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The mini-game's drive file against the returning player: the role data of the last start
// request, the three parts' levels, one upgrade answered by the server, the skins and the rules.
TEST(FeiJiDriveTest, TheMainPanelShowsTheRoleAndAnUpgradeComesBackFromTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("feiji.drive", true));
    const std::vector<int> ids = road.GamePktIds();
    EXPECT_TRUE(SandboxClient::InOrder(ids, {2016, 2016, 2017, 2007}));
    const std::vector<nlohmann::json> ups = road.RequestsOf(2007);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0]["att"], 1);
    EXPECT_EQ(ups[0]["free"], false);
}
