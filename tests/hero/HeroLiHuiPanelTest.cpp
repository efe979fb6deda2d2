/*
 * Fills the portrait panel twice from one hero row: an icon without a portrait leaves no child and
 * no animation, and a known icon then gives a looping "animation" on track 0, which shows that a
 * failed fill does not block the next.
 */
#include "HeroTabFixture.h"
#include "hero/info/HeroLiHuiPanel.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"

namespace {

using HeroLiHuiPanelTest = HeroTabTest;

TEST_F(HeroLiHuiPanelTest, PortraitLoopsItsAnimationAndAMissingOneLeavesThePanelEmpty) {
    auto* panel = OpenPanel<HeroLiHuiPanel>(PANEL_ID::HeroLiHuiPanel);
    ASSERT_NE(panel, nullptr);
    StaticHeroVo& row = AddHero(500);
    row.icon = "nobody";
    panel->Create(row);
    EXPECT_EQ(panel->tsLiHui.Get()->childCount(), 0u);
    EXPECT_EQ(panel->anim.Get(), nullptr);
    row.icon = "lt_chenfeng";
    panel->Create(row);
    ASSERT_NE(panel->anim.Get(), nullptr);
    const auto* track = panel->anim.Get()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animationName, "animation");
    EXPECT_TRUE(track->loop);
}

} // namespace
