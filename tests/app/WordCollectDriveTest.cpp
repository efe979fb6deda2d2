#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The word-collect event's drive file against the returning player: the login asks for the
// event's state before the two-faced boss's, then the entry screen from the main screen's
// button, a synthesis, an exchange through the confirmation, and the tasks.
TEST(WordCollectDriveTest, SynthesisAndExchangeReachTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("wordcollect.drive", true));
    int firstJiZi = -1, firstBoss = -1, at = 0;
    std::vector<nlohmann::json> ours;
    for (const nlohmann::json& r : road.GameRequests()) {
        const nlohmann::json& req = r["request"];
        const int id = req.value("pktId", 0);
        if (id == 298) {
            if (firstJiZi < 0) firstJiZi = at;
            ours.push_back(req);
        }
        if (id == 299 && firstBoss < 0) firstBoss = at;
        ++at;
    }
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(ours[0]["operate"], 1);
    EXPECT_EQ(ours[0]["id"], 0);
    EXPECT_TRUE(firstBoss < 0 || firstJiZi < firstBoss) << "298 {1, 0} goes before any 299";
    auto has = [&](int op, int id) {
        for (const auto& q : ours)
            if (q["operate"] == op && q["id"] == id) return true;
        return false;
    };
    EXPECT_TRUE(has(3, 0)) << "the synthesis";
    EXPECT_TRUE(has(4, 0)) << "the exchange panel's state";
    EXPECT_TRUE(has(4, 1)) << "the confirmed exchange";
    EXPECT_TRUE(has(2, 0)) << "the task panel's state";
}
