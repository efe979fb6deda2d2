#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class Camera;
} // namespace plat

// The rectangle a camera sees at a distance, widened by 50 units on each side along world x
// and z; refreshed every frame at upperDistance.
class CameraView : public plat::Component {
public:
    PLAT_COMPONENT(CameraView)

    void Fields(plat::FieldVisitor& v) override;
    // Fills corners: upper left, upper right, lower left, lower right.
    void GetCorners(float distance);

    plat::Ref<plat::Camera> theCamera;
    float upperDistance = 180;
    plat::Ref<plat::GameObject> tx;
    std::vector<plat::Vec3> corners = std::vector<plat::Vec3>(4);

protected:
    void OnCreated() override;
    void Update() override;
};
