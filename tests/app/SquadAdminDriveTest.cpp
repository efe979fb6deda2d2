#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The leader's squad affairs from the hub of 龙族: the notice read and edited, the approval
// setting changed, a friend invited by private chat, the squad renamed, and the player quitting it.
TEST(SquadAdminDriveTest, NoticeApprovalInviteRenameAndQuit) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "squad";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("squad-admin.drive", true));
    const std::vector<nlohmann::json> requests = road.RequestsOf(45);
    std::vector<int> ops;
    for (const nlohmann::json& request : requests) ops.push_back(request.value("operate", 0));
    EXPECT_TRUE(SandboxClient::InOrder(ops, {3, 8, 17, 10, 5, 1})) << nlohmann::json(ops).dump();
    const std::vector<nlohmann::json> notices = SandboxClient::OfOperate(requests, 8),
                                      approvals = SandboxClient::OfOperate(requests, 17),
                                      renames = SandboxClient::OfOperate(requests, 10);
    // The edit starts from the notice as it was; the typed text goes after it.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]["paramString"], "欢迎加入龙族！每天记得派遣悬赏任务。周六晚上一起打首领");
    ASSERT_EQ(approvals.size(), 1u);
    EXPECT_EQ(approvals[0]["param"], 2);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0]["paramString"], "天龙");
    std::vector<nlohmann::json> invites;
    for (const nlohmann::json& request : road.RequestsOf(28))
        if (request.value("chanel", 0) == 2) invites.push_back(request);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]["targetRoleName"], "Amy");
    EXPECT_EQ(invites[0]["msg"], "groupyaoqing#龙族#12");
}
