/*
 * Runs the lists showcase through one continuous session: dragging both lists, moving the slider,
 * jumping to the end and letting the timed parts finish. UiDriver finds its targets by scene path,
 * and the results are read from the showcase's rows, labels and content positions. The steps build
 * on each other, since the vertical list must still be at 600 after the horizontal drag.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "support/ListShowcase.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"
#include "support/UiDriver.h"
#include "ui/lists/SelfProgressBar.h"
#include "ui/lists/SelfScrollView.h"

using plat::Vec2;

namespace {

// The lists showcase driven as a person would, headless.
class SelfScrollViewShowcaseTest : public ::testing::Test {
protected:
    SelfScrollViewShowcaseTest() : show(game), driver(game.runtime()) {}

    // The two axes scroll with opposite signs: later rows come into view as y grows here, but as x
    // falls in HPos.
    float VPos() const { return show.vList->dragObject->localPosition().y; }
    float HPos() const { return show.hList->dragObject->localPosition().x; }

    // Members are built in declaration order, and both show and driver take game in their
    // constructors, so game has to stay first.
    testsupport::StartupGame game;
    testsupport::ListShowcase show;
    testsupport::UiDriver driver;
};

TEST_F(SelfScrollViewShowcaseTest, TheListsAnswerDragsClicksAndTheSlider) {
    testsupport::LogCapture log;
    EXPECT_EQ(show.RowAtTop("VList"), "0");
    EXPECT_EQ(show.RowAtTop("WrapList"), "0");
    EXPECT_EQ(show.RowAtTop("MixedList"), "0");

    // Six rows up.
    ASSERT_TRUE(driver.Drag("ListShowcase/VList/Content/bar1", {0, 600}, 12)) << driver.lastError();
    game.Advance(0.2);
    EXPECT_FLOAT_EQ(VPos(), 600);
    EXPECT_EQ(show.RowAtTop("VList"), "6");

    // The horizontal list over it takes its own drag and leaves the vertical one alone.
    ASSERT_TRUE(driver.Drag("ListShowcase/HList/Content/bar1", {-220, 0}, 8)) << driver.lastError();
    // Long enough to outlast the 0.3 s ease that a horizontal list runs after a release inside its
    // range.
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(HPos(), -220);
    EXPECT_FLOAT_EQ(VPos(), 600);

    // The knob to the track's middle.
    ASSERT_TRUE(driver.Drag("ListShowcase/Slider/Track/Knob", {120, 0}, 6)) << driver.lastError();
    EXPECT_EQ(driver.LabelText("ListShowcase/Progress/Txt"), "50/100");
    EXPECT_EQ(show.progress->imgBar->width(), 120);

    ASSERT_TRUE(driver.Click("ListShowcase/BtnEnd")) << driver.lastError();
    game.Frame();
    EXPECT_EQ(show.RowAtBottom("WrapList"), "199");

    game.Advance(2);
    EXPECT_EQ(show.number->text(), "+130");
    EXPECT_EQ(show.root->Find("AlignRow")->GetComponent<plat::Widget>()->width(), 290);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

} // namespace
