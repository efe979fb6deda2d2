/*
 * Checks the Bezier value classes against hand-worked points, then the position tween built on the
 * same curves. The fixture makes a flyer that goes from the origin to x = 100 through any number
 * of control objects, and counts finish callbacks in one counter shared by all tweens of a test.
 * Tests either ask for a point directly or let time run and look at the object's position.
 */
#include "UiFixture.h"

#include "ui/widgets/Bezier.h"
#include "ui/widgets/Bezier3.h"
#include "ui/widgets/TweenPositionBezier.h"

namespace {

void ExpectNear(plat::Vec3 a, plat::Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class BezierTest : public UiTest {
protected:
    TweenPositionBezier* Make(std::vector<plat::Vec3> controls, bool active = true) {
        plat::GameObject* go = runtime().Create("Flyer");
        // The object stays inactive during set-up because enabling it starts a play, which would
        // otherwise begin before the ends and control points are known.
        go->SetActive(false);
        auto* tw = go->AddComponent<TweenPositionBezier>();
        tw->from = {0, 0, 0};
        tw->to = {100, 0, 0};
        for (auto p : controls) {
            plat::GameObject* c = runtime().Create("Control");
            c->SetLocalPosition(p);
            tw->controlTrans.emplace_back(c);
        }
        tw->SetOnFinish([this] { ++calls; });
        go->SetActive(active);
        return tw;
    }
    int calls = 0;
};

} // namespace

TEST(Bezier, ValueClassesMatchTheirFormulas) {
    Bezier b({0, 0, 0}, {50, 100, 0}, {100, 0, 0});
    ExpectNear(b.GetPointAtTime(0), {0, 0, 0});
    // The weights at one half are 1/4, 1/2 and 1/4, so y is 100 / 2 = 50.
    ExpectNear(b.GetPointAtTime(0.5f), {50, 50, 0});
    b.UpdateTargetPos({7, 8, 9});
    ExpectNear(b.GetPointAtTime(1), {7, 8, 9});
    Bezier3 c({0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0});
    // The cubic weights at one half are 1/8, 3/8, 3/8 and 1/8, so y is 100 * 6 / 8 = 75.
    ExpectNear(c.GetPointAtTime(0.5f), {50, 75, 0});
}

// The number of control points sets the degree: none gives a straight line, one a quadratic and
// two a cubic, which is compared with Bezier3.
TEST_F(BezierTest, CalculateUsesEveryControlPoint) {
    TweenPositionBezier* tw = Make({});
    tw->PlayForward();
    ExpectNear(tw->Calculate(0.25f), {25, 0, 0});

    tw = Make({{40, 80, 0}});
    tw->PlayForward();
    ExpectNear(tw->Calculate(0.5f), plat::Vec3{0, 0, 0} * 0.25f + plat::Vec3{40, 80, 0} * 0.5f + plat::Vec3{100, 0, 0} * 0.25f);

    tw = Make({{10, 60, 5}, {90, -30, 0}});
    tw->PlayForward();
    Bezier3 ref({0, 0, 0}, {10, 60, 5}, {90, -30, 0}, {100, 0, 0});
    for (float t : {0.f, 0.3f, 0.7f, 1.f}) ExpectNear(tw->Calculate(t), ref.GetPointAtTime(t));

    // A degree whose factorials overflow 32 bits still gives a curve that ends at its ends.
    tw = Make(std::vector<plat::Vec3>(15, plat::Vec3{50, 50, 0}));
    tw->PlayForward();
    ExpectNear(tw->Calculate(0), {0, 0, 0});
    ExpectNear(tw->Calculate(1), {100, 0, 0});
}

TEST_F(BezierTest, PlayEndsAtTheEndAndCallsBackOnce) {
    TweenPositionBezier* tw = Make({{50, 50, 0}});
    tw->duration = 0.5f;
    tw->PlayForward();
    Step(0.25);
    // Halfway along, the curve's y would be 25; the loose bound only proves that the path bends
    // toward the control point.
    EXPECT_GT(tw->gameObject()->localPosition().y, 10);
    AdvanceTime(0.5);
    ExpectNear(tw->gameObject()->localPosition(), {100, 0, 0});
    EXPECT_FALSE(tw->enabled());
    // More time after the end must not raise the count, since the tween has disabled itself.
    AdvanceTime(0.5);
    EXPECT_EQ(calls, 1);

    tw->PlayReverse();
    AdvanceTime(1);
    ExpectNear(tw->gameObject()->localPosition(), {0, 0, 0});
    EXPECT_EQ(calls, 2);

    // Made inactive so that the zero duration is set before enabling starts the play. It then
    // lands on the end within one step.
    TweenPositionBezier* zero = Make({}, false);
    zero->duration = 0;
    zero->gameObject()->SetActive(true); // enabling starts a forward play
    Step();
    ExpectNear(zero->gameObject()->localPosition(), {100, 0, 0});
    EXPECT_EQ(calls, 3);
    zero->Finish(); // Finish calls back again, by design
    EXPECT_EQ(calls, 4);
}

TEST_F(BezierTest, ZeroAnglesPutRandomControlPointsOnTheLine) {
    TweenPositionBezier* tw = Make({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    tw->InitRandomControlPoint({0, 0, 1}, 0, 0);
    // Four points divide the 100 units evenly at 25, 50, 75 and 100, so the last one sits on the
    // target.
    for (int i = 0; i < 4; ++i) ExpectNear(tw->controlTrans[i].Get()->localPosition(), {25.f * (i + 1), 0, 0});
    tw->InitRandomControlPoint({0, 0, 1}, 90, 90);
    // A turn of 90 degrees about z swings the first point from (25, 0, 0) to (0, 25, 0), keeping
    // its distance from the start.
    ExpectNear(tw->controlTrans[0].Get()->localPosition(), {0, 25, 0});
}
