/*
 * Covers the two halves of a slider control: SelfSlideBar, which turns a knob's place on its track
 * into a value from 0 to 1, and SelfProgressBar, which turns a value and a maximum into a width
 * and a text. The fixture builds both by hand and joins their parts before the first frame. Values
 * are written directly or come from a pointer holding the knob, and two counters separate the
 * reports during a drag from the one at its end.
 */
#include <gtest/gtest.h>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/TestGame.h"
#include "ui/lists/SelfProgressBar.h"
#include "ui/lists/SelfSlideBar.h"

using plat::GameObject;
using plat::Vec2;

namespace {

// A 200-wide track from x = -100 with its knob at its left end, and a progress bar.
class SliderTest : public ::testing::Test, public testsupport::TestGame {
protected:
    SliderTest() {
        runtime().Create("Camera")->AddComponent<plat::UICamera>();
        GameObject* track = runtime().Create("Track");
        track->SetLocalPosition({-100, 0, 0});
        auto* trackWidget = track->AddComponent<plat::UISprite>();
        trackWidget->SetDimensions(200, 20);
        // As a child of the track, the knob has a local x from 0 to 200, which is the value times
        // the track's width.
        knob = runtime().Create("Knob", track);
        knob->SetLayer(plat::UICamera::kEventLayer);
        knob->AddComponent<plat::BoxCollider>()->size = {40, 40, 1};
        slider = track->AddComponent<SelfSlideBar>();
        slider->btn = knob;
        slider->uiWidget = trackWidget;
        slider->OnChanging = CallFunction::Keyed(this, 1, [this] { ++changingCalls; });
        slider->OnChanged = CallFunction::Keyed(this, 2, [this] { ++changedCalls; });

        GameObject* bar = runtime().Create("Bar");
        progress = bar->AddComponent<SelfProgressBar>();
        auto* img = runtime().Create("Img", bar)->AddComponent<plat::UISprite>();
        img->SetHeight(16);
        auto* di = runtime().Create("Di", bar)->AddComponent<plat::UISprite>();
        di->SetWidth(300);
        auto* pre = runtime().Create("Pre", bar)->AddComponent<plat::UISprite>();
        label = runtime().Create("Txt", bar)->AddComponent<plat::UILabel>();
        progress->imgBar = img;
        progress->imgDi = di;
        progress->imgPre = pre;
        progress->txtProgress = label;
        // Lets both components start once their parts are assigned; the progress test relies on
        // this for imgPre being hidden at first.
        Frame(0);
    }
    Vec2 Px(Vec2 ui) { return plat::UICamera::UIToScreen(runtime().input(), ui); }

    GameObject* knob = nullptr;
    SelfSlideBar* slider = nullptr;
    SelfProgressBar* progress = nullptr;
    plat::UILabel* label = nullptr;
    int changingCalls = 0;
    int changedCalls = 0;
};

TEST_F(SliderTest, AWrittenValueIsClampedAndPlacesTheKnob) {
    struct Case {
        float in, value, x;
    };
    // Values beyond either end are limited before they place the knob, so 1.5 puts it at 200, not
    // 300.
    for (const Case& c : {Case{0.5f, 0.5f, 100}, Case{1.5f, 1, 200}, Case{-0.2f, 0, 0}}) {
        slider->NowValue(c.in);
        EXPECT_FLOAT_EQ(slider->NowValue(), c.value) << c.in;
        EXPECT_FLOAT_EQ(knob->localPosition().x, c.x) << c.in;
    }
}

TEST_F(SliderTest, TheHeldKnobFollowsThePointerWithinTheTrack) {
    runtime().input().PointerDown(Px({-100, 0}));
    Frame();
    ASSERT_TRUE(slider->ifPress);
    // UI x 0 is 100 units into a track that begins at -100, hence 0.5. The 30 in y must not lift
    // the knob off the track.
    runtime().input().PointerMove(Px({0, 30}));
    Frame();
    EXPECT_FLOAT_EQ(slider->NowValue(), 0.5f);
    EXPECT_FLOAT_EQ(knob->localPosition().y, 0);
    // 500 units along a track of 200, so the value stops at 1.
    runtime().input().PointerMove(Px({400, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider->NowValue(), 1);
    const int during = changingCalls;
    Frame(); // no movement: no change reported
    EXPECT_EQ(changingCalls, during);
    EXPECT_EQ(changedCalls, 0);
    runtime().input().PointerUp(Px({400, 0}));
    Frame();
    // A second frame after the release shows that the final report is not repeated.
    Frame();
    EXPECT_EQ(changedCalls, 1);
    EXPECT_EQ(during, 2);
}

TEST_F(SliderTest, TheProgressBarShowsItsShareAndNeverDividesByZero) {
    EXPECT_FALSE(progress->imgPre->gameObject()->activeSelf());
    struct Case {
        int value, max;
        bool percent;
        int width;
        const char* text;
    };
    // The width is the share of 200 plus 20: 5/10 gives 100 + 20 = 120, and 15 is limited to 10,
    // giving 220. At a share of 0 the extra 20 is dropped as well. Percent changes only the text,
    // which then counts out of 100.
    for (const Case& c : {Case{5, 10, false, 120, "5/10"}, Case{5, 10, true, 120, "50/100"},
                          Case{15, 10, false, 220, "10/10"}, Case{3, 0, true, 0, "0/100"}}) {
        progress->SetValue(c.value, c.max, c.percent, 200);
        EXPECT_EQ(progress->imgBar->width(), c.width) << c.text;
        EXPECT_EQ(label->text(), c.text);
    }
    progress->SetValue(2, 10, false, 200);
    progress->SetPre(5);
    EXPECT_TRUE(progress->imgPre->gameObject()->activeSelf());
    // Five tenths of the 300 given to imgDi, where SetValue makes 120 of the same share. The
    // height of 16 is the one set on imgBar.
    EXPECT_EQ(progress->imgPre->width(), 150);
    EXPECT_EQ(progress->imgPre->height(), 16);
    // With a maximum of 0 there is no share to compute, so the width must come out as 0.
    progress->SetValue(0, 0, false, 200);
    progress->SetPre(5);
    EXPECT_EQ(progress->imgPre->width(), 0);
}

} // namespace
