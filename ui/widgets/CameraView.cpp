/*
 * Recomputes each frame the four world-space corners of what a camera sees at a set distance. The
 * camera is the one the template names or, failing that, the main camera at creation; without one
 * the corners stay as they were.
 */
#include "ui/widgets/CameraView.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"

void CameraView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("theCamera", theCamera);
    v.Field("upperDistance", upperDistance);
    v.Field("corners", corners);
}

void CameraView::OnCreated() {
    if (!theCamera) theCamera = plat::Camera::Main();
    if (plat::Camera* cam = theCamera.Get()) tx = cam->gameObject();
}

void CameraView::Update() { GetCorners(upperDistance); }

void CameraView::GetCorners(float distance) {
    plat::Camera* cam = theCamera.Get();
    if (!cam) return;
    // Half the height of the view: a field of view of 60 degrees at distance 180 gives tan(30°) *
    // 180, about 104. Half the width follows from the aspect ratio.
    const float h = std::tan(cam->fieldOfView * 0.5f * 0.017453292f) * distance;
    const float w = cam->Aspect() * h;
    const plat::Vec3 right = cam->right(), up = cam->up();
    const plat::Vec3 c = cam->position() + cam->forward() * distance;
    corners.resize(4);
    corners[0] = c - right * w + up * h + plat::Vec3(-50, 0, 50);
    corners[1] = c + right * w + up * h + plat::Vec3(50, 0, 50);
    corners[2] = c - right * w - up * h + plat::Vec3(-50, 0, -50);
    corners[3] = c + right * w - up * h + plat::Vec3(50, 0, -50);
}
