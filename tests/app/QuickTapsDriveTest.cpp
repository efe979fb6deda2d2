#include <gtest/gtest.h>

#include "SandboxClient.h"

// A tap on a button the moment its panel appears (the privacy rules' 同意 while the window still
// scales up) and a tap on the boot screen while the notice above it plays its closing animation:
// each is handled at once, so the road reaches the sign-in screen.
TEST(QuickTapsDriveTest, TapsDuringOpeningAndClosingAnimationsAreHandled) {
    SandboxClient road;
    EXPECT_TRUE(road.PlayDriveFile("quick-taps.drive"));
}
