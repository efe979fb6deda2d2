#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

namespace {

SandboxClient::Options Slow() {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    return options;
}

} // namespace

// The hero screen's attribute and growth tabs on a line-up hero, its attribute sheet, and the
// template info panel; nothing on the way asks the server for anything but the sign-in.
TEST(HeroTabsDriveTest, AttributeSheetGrowthEntriesAndInfoPanel) {
    SandboxClient road(Slow());
    ASSERT_TRUE(road.PlayDriveFile("hero-tabs.drive"));
    EXPECT_TRUE(road.RequestsOf(14).empty());
}

// Skill upgrade answered by the sandbox, the main role's slots, and take-off-all from the
// equipment tab (its first tip on one-click equip): each reaches the server once, with the
// fields the server reads.
TEST(HeroTabsDriveTest, SkillUpgradeMainRoleSlotsAndTakeOffAll) {
    SandboxClient road(Slow());
    ASSERT_TRUE(road.PlayDriveFile("hero-skills.drive"));
    const auto upgrades = road.RequestsOf(14);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["heroIndex"], 2);
    EXPECT_EQ(upgrades[0]["operate"], 1);
    const auto takeOffs = road.RequestsOf(250);
    ASSERT_EQ(takeOffs.size(), 1u);
    EXPECT_EQ(takeOffs[0]["operate"], 2);
}
