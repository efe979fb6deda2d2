/*
 * Presses points on the screen and checks that the picker finds the nearest box under the pointer
 * and moves a marker there. The fixture sets a camera at z = -10 in front of three boxes and gives
 * the picker the camera and the marker. Expected points are worked out from the view angle, or
 * from the view size once the camera is orthographic.
 */
#include <gtest/gtest.h>

#include "preview/TestPosition.h"
#include "platform/render/Camera.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "support/TestGame.h"

namespace {

using plat::Vec2;
using plat::Vec3;

class TestPositionTest : public ::testing::Test, public testsupport::TestGame {
protected:
    TestPositionTest() {
        plat::GameObject* camObj = runtime().Create("WorldCamera");
        camObj->SetLocalPosition({0, 0, -10});
        cam = camObj->AddComponent<plat::Camera>();
        marker = runtime().Create("marker");
        // Boxes are 2 wide, so their front faces lie 1 before their centres: at z = -1, 7 and 4.
        // The first hides the second from a ray through the middle.
        Box("near", {0, 0, 0});
        Box("behind", {0, 0, 8});
        Box("right", {3, 0, 5});
        pos = runtime().Create("picker")->AddComponent<TestPosition>();
        pos->worldCamare = cam;
        pos->goObjWorld = marker;
        Frame();
    }
    void Box(const char* name, Vec3 at) {
        plat::GameObject* o = runtime().Create(name);
        o->SetLocalPosition(at);
        o->AddComponent<plat::BoxCollider>()->size = {2, 2, 2};
    }
    // Press and release get a frame each, so that the picker can see the pointer go down.
    void Press(Vec2 screen) {
        runtime().input().PointerDown(screen);
        Frame();
        runtime().input().PointerUp(screen);
        Frame();
    }

    plat::Camera* cam = nullptr;
    plat::GameObject* marker = nullptr;
    TestPosition* pos = nullptr;
};

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST_F(TestPositionTest, PressMovesTheMarkerToTheNearestHitAndAMissKeepsIt) {
    // Screen 720 x 1280; the default camera looks along +z with a 60 degree view.
    Press({360, 640});
    ExpectNear(pos->hitPoint, {0, 0, -1});
    ExpectNear(marker->WorldPosition(), {0, 0, -1});

    // The ray through x = 3 at the "right" box's front face (14 units in front of the camera).
    const float halfHeight = std::tan(30.0f * 3.14159265f / 180.0f);
    // Slope over half the view's width: 0.2143 / (0.5774 * 0.5625) is about 0.66, which the next
    // line turns into pixel 1.66 * 360, about 598.
    const float nx = (3.0f / 14.0f) / (halfHeight * 720.0f / 1280.0f);
    Press({(nx + 1) * 360.0f, 640});
    ExpectNear(pos->hitPoint, {3, 0, 4});

    Press({0, 0}); // nothing there
    ExpectNear(marker->WorldPosition(), {3, 0, 4});

    cam->orthographic = true; // size 5: a tenth of the way up is y = 0.5
    Press({360, 640 + 64});
    // Orthographic rays run parallel to the view, so the height of 0.5 is kept up to the front
    // face of the near box.
    ExpectNear(pos->hitPoint, {0, 0.5f, -1});
}

} // namespace
