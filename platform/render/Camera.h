#pragma once
#include <string>

#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

// A view into the scene, as data: the values the game reads (field of view, aspect, clip
// planes, orthographic size, depth, culling mask) and its directions from its object's
// transform. Template fields are the member names below.
class Camera : public Component, public RenderBox {
public:
    PLAT_COMPONENT(Camera)
    ~Camera() override;

    float fieldOfView = 60; // vertical, degrees
    float aspect = 0;       // width / height; 0 follows the screen
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    Color backgroundColor = Color::Black();
    bool mainCamera = false; // the one Main() answers

    void Fields(FieldVisitor& v) override;

    // The aspect in use: the set one, else the screen's.
    float Aspect() const;
    Vec3 position() const;
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    // The first enabled, active camera marked main; nullptr when there is none.
    static Camera* Main();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    const char* BoxKind() const override { return "camera"; }
    std::string BoxName() const override;

private:
    Vec3 Direction(Vec3 local) const;
};

} // namespace plat
