#include <gtest/gtest.h>

#include "support/PanelSceneTest.h"
#include "ui/widgets/ScreenKit.h"

namespace {

class ScreenKitTest : public testsupport::PanelSceneTest<> {};

} // namespace

// The screen that asked may be gone before the player answers: neither answer reaches it then.
TEST_F(ScreenKitTest, ConfirmAnswersRunOnlyWhileTheOwnerLives) {
    plat::GameObject* owner = runtime().Create("Owner", center);
    int ok = 0, cancel = 0;
    ScreenKit::Confirm("卸下?", owner, [&] { ++ok; }, [&] { ++cancel; });
    ScreenKit::Confirm("再问", owner, [&] { ++ok; });
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_EQ(ui->confirms[0].text, "卸下?");
    ui->confirms[0].cancel({});
    ui->confirms[1].ok({});
    ui->confirms[1].cancel({}); // no cancel given: the dialog only closes
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);

    ScreenKit::Confirm("又问", owner, [&] { ++ok; }, [&] { ++cancel; });
    runtime().Destroy(owner);
    Step();
    ui->confirms.back().ok({});
    ui->confirms.back().cancel({});
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}
