#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

namespace {

// The returning player opens the wardrobe for the own character, is dressed in the first sample
// configuration, opens it in the editor with its totals, takes the helmet off and saves; the
// sandbox answers with the configuration and the list shows the row again
// (tests/drives/wardrobe.drive).
TEST(WardrobeDriveTest, TheSampleWardrobeIsWornEditedAndSavedAgainstTheSandbox) {
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("wardrobe.drive"));
    const std::vector<nlohmann::json> wear = road.RequestsOf(257), save = road.RequestsOf(256);
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(wear[0]["heroIndex"], 1);
    EXPECT_EQ(wear[0]["pageIndex"], 2);
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0]["operate"], 2);
    EXPECT_EQ(save[0]["equipIndexs"], nlohmann::json::array({1022, 1023, 1024, 1025, 1026})); // the helmet taken off
    EXPECT_EQ(road.Log().find("EquipConfig"), std::string::npos) << "no wardrobe errors in the log";
}

} // namespace
