/*
 * Checks the step-by-step guide: the manager decides whether a step may show, and the overlay
 * panel draws it from its table row. Progress lives both in the manager's nowStep and in
 * localStorage under a key starting with the role id, and the two can differ until a step is
 * shown. Tests run a frame after showing a step so the panel can start, and advance a second after
 * finishing one so it is gone.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "core/localStorage.h"
#include "minigame/panels/FeiJiGuideManager.h"
#include "minigame/panels/FeiJiGuidePanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiGuidePool.h"

namespace {

class FeiJiGuideTest : public MiniGameTest {
protected:
    // Gives null when the panel is not there, so tests can check for its absence directly.
    FeiJiGuidePanel* Overlay() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::FeiJiGuidePanel);
        return go ? go->GetComponent<FeiJiGuidePanel>() : nullptr;
    }
};

TEST_F(FeiJiGuideTest, StepsShowOnceEachInTurnAndAreStoredPerRole) {
    FeiJiGuideManager guide;
    EXPECT_EQ(FeiJiGuideManager::instance, &guide);
    guide.ShowGuide(2); // step 1 not finished yet
    EXPECT_EQ(Overlay(), nullptr);
    guide.ShowGuide(1);
    Frame();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->nowId, 1);
    guide.FinishGuide(1);
    AdvanceTime(1.0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(localStorage::getItem("r1|GuideId"), "1");
    guide.ShowGuide(2);
    Frame();
    ASSERT_NE(Overlay(), nullptr);
    // Finishing an earlier step again must neither close the overlay of step 2 nor lower the
    // stored progress.
    guide.FinishGuide(1); // already finished: the overlay stays
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiGuidePanel));
    guide.FinishGuide(2);
    EXPECT_EQ(localStorage::getItem("r1|GuideId"), "2");
    AdvanceTime(1.0);
    // Both steps are stored as finished by now, so neither request opens the overlay.
    guide.ShowGuide(1);
    guide.ShowGuide(2);
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(FeiJiGuideTest, ANewManagerKnowsNothingUntilItShowsAStep) {
    localStorage::setItem("r1|GuideId", "1");
    FeiJiGuideManager guide;
    // Finishing is judged by nowStep, not by the store, so with 0 there step 2 is out of turn and
    // the stored 1 stays.
    guide.FinishGuide(2); // nowStep is still 0
    EXPECT_EQ(localStorage::getItem("r1|GuideId"), "1");
    // Showing step 1 is what brings the stored progress into nowStep. The step itself is already
    // done and opens nothing, but step 2 is now next in turn.
    guide.ShowGuide(1);
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(guide.nowStep, 1);
    guide.ShowGuide(2);
    Frame();
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(FeiJiGuideTest, TheHoleTheFrameAndThePointerFollowTheRow) {
    // A reference into the table, so later changes to the row reach the panel when ShowView reads
    // it again.
    StaticFeiJiGuideVo& row = tables.staticFeiJiGuidePool->datapool[0];
    row.anim = "point";
    FeiJiGuideManager guide;
    guide.ShowGuide(1);
    Frame();
    FeiJiGuidePanel* p = Overlay();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->anim);  // the pointer effect, named after its armature
    EXPECT_EQ(p->anim->name(), "point");
    // The four pieces sit at the corners of the hole, from the upper left round to the lower left:
    // x from 0 to 200 and y from -150 down to -250, which gives the frame its width of 200.
    EXPECT_EQ(p->rect0->gameObject()->localPosition(), plat::Vec3(0, -150, 0));
    EXPECT_EQ(p->rect1->gameObject()->localPosition(), plat::Vec3(200, -150, 0));
    EXPECT_EQ(p->rect2->gameObject()->localPosition(), plat::Vec3(200, -250, 0));
    EXPECT_EQ(p->rect3->gameObject()->localPosition(), plat::Vec3(0, -250, 0));
    EXPECT_FLOAT_EQ(p->rect0->alpha(), 0.6f);
    EXPECT_EQ(p->imgMiaoBian->width(), 200);
    EXPECT_TRUE(p->imgMiaoBian->gameObject()->activeSelf());
    EXPECT_EQ(p->groupDi->localPosition(), plat::Vec3(0, 50, 0));

    // Each side puts the pointer on that edge of the hole, turned towards it.
    const struct {
        int side;
        plat::Vec3 pos, rot;
    } cases[] = {{1, {0, -200, 0}, {0, 0, 0}},
                 {2, {100, -150, 0}, {0, 0, -90}},
                 {3, {200, -200, 0}, {0, 0, 180}},
                 {4, {100, -250, 0}, {0, 0, 90}},
                 {0, {0, -210, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        row.fangxiang = c.side;
        p->ShowView();
        EXPECT_EQ(p->groupAnim->localPosition(), c.pos) << c.side;
        EXPECT_EQ(p->groupAnim->localEulerAngles(), c.rot) << c.side;
    }
    // No side: the full shade, no hole pieces or frame, the hint at (0, 40).
    EXPECT_TRUE(p->allRect->gameObject()->activeSelf());
    EXPECT_FALSE(p->rect0->gameObject()->activeSelf());
    EXPECT_FALSE(p->imgMiaoBian->gameObject()->activeSelf());
    EXPECT_EQ(p->groupDi->localPosition(), plat::Vec3(0, 40, 0));
    EXPECT_FLOAT_EQ(p->allRect->alpha(), 0.8f);
    // A reference that turns null once its object is destroyed, which shows that the pointer
    // effect goes away with the panel.
    plat::ObjRef pointer(p->anim.Get());
    ui->Destroy(PANEL_ID::FeiJiGuidePanel);
    AdvanceTime(1.0);
    EXPECT_EQ(pointer.Get(), nullptr);
}

} // namespace
