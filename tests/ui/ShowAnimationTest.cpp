/*
 * Checks three small display components: a player of clip sequences, a helper that computes the
 * corners of a camera's view, and one that holds a light's direction while its model turns. The
 * tests set public fields, let frames run where the component needs them, and read its state back.
 */
#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/ClipAnimation.h"
#include "support/LogCapture.h"
#include "ui/widgets/CameraView.h"
#include "ui/widgets/ShowAnimation.h"
#include "ui/widgets/ShowModelConfig.h"

namespace {

ShowAnimation* MakeSequence(plat::Runtime& rt, int start) {
    plat::GameObject* go = rt.Create("Model");
    // The object stays inactive while its fields are filled in, so the component first wakes with
    // its clip list and start index in place.
    go->SetActive(false);
    auto* anim = go->AddComponent<plat::ClipAnimation>();
    for (const char* clip : {"a", "b", "c"}) anim->AddClip(clip, 0.5f);
    auto* show = go->AddComponent<ShowAnimation>();
    show->animations = {"a", "b", "c"};
    show->index = start;
    go->SetActive(true);
    return show;
}

TEST_F(UiTest, ShowAnimationPlaysEachClipOnceThenRepeatsTheLast) {
    ShowAnimation* show = MakeSequence(runtime(), 0);
    auto* anim = show->gameObject()->GetComponent<plat::ClipAnimation>();
    // A start of each clip: its time falls back near zero.
    std::vector<std::string> starts{show->nowState};
    double last = 0;
    for (int f = 0; f < 140; ++f) { // 2.33 s: three clips of 0.5 s, then two more of the last
        Step();
        const double t = anim->GetState(show->nowState)->time;
        // A repeat of the same clip leaves nowState unchanged and shows only as time falling back.
        // Starts at about 0, 0.5, 1, 1.5 and 2 s give the five entries expected below.
        if (t < last || (starts.back() != show->nowState)) starts.push_back(show->nowState);
        last = t;
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"a", "b", "c", "c", "c"}));
    EXPECT_EQ(show->index, 2);
}

TEST_F(UiTest, ShowAnimationWithABadIndexLogsAndPlaysNothing) {
    testsupport::LogCapture log;
    // Valid indexes are 0 to 2, so 3 is one past the end. It must be left as it is, not clamped.
    ShowAnimation* show = MakeSequence(runtime(), 3);
    AdvanceTime(1);
    EXPECT_TRUE(log.Contains("ShowAnimation"));
    EXPECT_FALSE(show->gameObject()->GetComponent<plat::ClipAnimation>()->isPlaying());
    EXPECT_EQ(show->index, 3);

    // A clip the animation lacks is reported once, not every frame.
    log.Clear();
    ShowAnimation* missing = MakeSequence(runtime(), 0);
    // The list is swapped after activation, with "a" as its first clip still. The missing clip
    // comes up after about 0.5 s, which leaves some 1.5 s of frames in which a repeated report
    // would be counted.
    missing->animations = {"a", "zz"};
    AdvanceTime(2);
    int lines = 0;
    for (const std::string& l : log.Lines()) lines += l.find("zz") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(UiTest, CameraViewCornersAtADistance) {
    plat::GameObject* go = runtime().Create("Cam");
    auto* cam = go->AddComponent<plat::Camera>();
    cam->fieldOfView = 90;
    cam->aspect = 1;
    auto* view = go->AddComponent<CameraView>();
    view->theCamera = cam;
    view->GetCorners(10);
    // With a 90 degree field of view the half size at distance 10 is 10 * tan(45) = 10. The
    // expected corners lie 50 further out: x is 10 + 50 to either side, and z is 10 + 50 for the
    // upper pair and 10 - 50 for the lower.
    const std::vector<plat::Vec3> expected{{-60, 10, 60}, {60, 10, 60}, {-60, -10, -40}, {60, -10, -40}};
    ASSERT_EQ(view->corners.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(view->corners[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(view->corners[i].y, expected[i].y, 1e-3) << i;
        EXPECT_NEAR(view->corners[i].z, expected[i].z, 1e-3) << i;
    }
}

TEST_F(UiTest, ShowModelConfigKeepsTheLightsWorldOrientation) {
    plat::GameObject* model = runtime().Create("Model");
    model->SetActive(false);
    plat::GameObject* light = runtime().Create("Light", model);
    light->SetLocalEulerAngles({30, 0, 0});
    model->AddComponent<ShowModelConfig>()->lightTs = light;
    model->SetActive(true); // created after the field is set, as from a template
    const plat::Vec3 down = light->WorldMatrix().MultiplyVector({0, 0, 1});
    // An ordinary child would turn with its parent, and the z part of its direction, about 0.87,
    // would swing into x. The frame that follows gives the component its chance to undo that.
    model->SetLocalEulerAngles({0, 90, 0});
    Step();
    const plat::Vec3 after = light->WorldMatrix().MultiplyVector({0, 0, 1});
    EXPECT_NEAR(after.x, down.x, 1e-4);
    EXPECT_NEAR(after.y, down.y, 1e-4);
    EXPECT_NEAR(after.z, down.z, 1e-4);
}

} // namespace
