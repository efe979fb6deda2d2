#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

#include <functional>
#include <vector>

// Moves its object from `from` through the control points to `to` along a Bézier curve of
// matching degree, over `duration` seconds eased by `curve`, then calls `cb`. Becoming enabled
// starts a forward play.
class TweenPositionBezier : public plat::Component {
public:
    PLAT_COMPONENT(TweenPositionBezier)
    using OnBezierCallBack = std::function<void()>;

    void Fields(plat::FieldVisitor& v) override;
    void OnEnabled() override;
    void Update() override;
    void FixedUpdate() override;

    void PlayForward();
    void PlayReverse();
    // Both place the object at an end, stop, and call `cb` even when it already ran.
    void Finish();
    void ResetToBeginning();
    void SetOnFinish(OnBezierCallBack callback) { cb = std::move(callback); }
    // Spreads the control points evenly along from..to, each turned about `axis` by its own
    // random angle in [minAngle, maxAngle] degrees.
    void InitRandomControlPoint(plat::Vec3 axis, float minAngle, float maxAngle);
    // The curve point at parameter t (0: from, 1: to) through the captured control points.
    plat::Vec3 Calculate(float t) const;

    plat::Vec3 from{};
    plat::Vec3 to{};
    std::vector<plat::Ref<plat::GameObject>> controlTrans;
    float duration = 1;
    plat::Curve curve = plat::Curve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    bool useFixedUpdate = false;
    OnBezierCallBack cb;
    std::vector<plat::Vec3> control;
    double startTime = 0;
    bool ifReverse = false;
    bool ifCb = false;

private:
    void Play(bool reverse);
    void Step();
    double Now() const;
    void Place(plat::Vec3 p);
    bool starting_ = false;
};
