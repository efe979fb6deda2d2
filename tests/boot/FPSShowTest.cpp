#include <gtest/gtest.h>

#include "boot/loading/FPSShow.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "support/TestGame.h"

TEST(FPSShow, ChangesOnlyAfterMoreThanHalfASecondOfRealTimeAndCountsEveryFrame) {
    testsupport::TestGame g;
    plat::GameObject* go = g.runtime().Create("Fps");
    plat::UILabel* label = go->AddComponent<plat::UILabel>();
    label->SetText("-");
    FPSShow* fps = go->AddComponent<FPSShow>();
    fps->txtFps = label;

    g.Frame(0.25); // its first frame: the interval starts at 0.25 s of real time
    g.Frame(0.25);
    g.Frame(0.25); // 0.75: exactly half a second since the start is not more
    EXPECT_EQ(label->text(), "-");
    g.Frame(0.1); // 0.85: four frames in 0.6 s
    EXPECT_EQ(label->text(), "FPS: 6.67");
    g.Frame(0.5); // 1.35: exactly half a second again
    EXPECT_EQ(label->text(), "FPS: 6.67");
    g.Frame(0.25); // 1.6: two frames in 0.75 s
    EXPECT_EQ(label->text(), "FPS: 2.67");
}
