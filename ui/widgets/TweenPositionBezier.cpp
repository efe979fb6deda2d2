/*
 * Moves an object along a Bézier curve by elapsed time. A play captures the control points'
 * positions, stamps the start time and enables the component; the matching update callback then
 * runs Step, which turns the time left into a curve parameter and places the object. When the time
 * is up, Step disables the component, sets the exact end position and calls the callback once per
 * play.
 */
#include "ui/widgets/TweenPositionBezier.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace {

// Exact while it fits; computed multiplicatively in 64 bits so that no degree overflows.
double Binomial(int n, int i) {
    if (i < 0 || i > n) return 0;
    // C(n, i) equals C(n, n - i), so the shorter product is taken. For n = 4, i = 2 the loop gives
    // 1 * 3 / 1 = 3, then 3 * 4 / 2 = 6.
    if (i > n - i) i = n - i;
    double c = 1;
    for (int k = 1; k <= i; ++k) c = c * (n - i + k) / k;
    return std::round(c);
}

plat::Vec3 Cross(plat::Vec3 a, plat::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(plat::Vec3 a, plat::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Rodrigues' rotation of v about the unit axis k; a zero axis leaves v as it is.
plat::Vec3 Rotate(plat::Vec3 v, plat::Vec3 axis, float degrees) {
    const float len = axis.Length();
    if (len <= 0) return v;
    const plat::Vec3 k = axis / len;
    const float a = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(a), s = std::sin(a);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

} // namespace

void TweenPositionBezier::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("controlTrans", controlTrans);
    v.Field("duration", duration);
    v.Field("curve", curve);
    v.Field("useFixedUpdate", useFixedUpdate);
}

double TweenPositionBezier::Now() const {
    plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    if (!rt) return 0;
    return useFixedUpdate ? rt->clock().realtimeSinceStartup : rt->clock().time;
}

void TweenPositionBezier::Place(plat::Vec3 p) {
    if (gameObject()) gameObject()->SetLocalPosition(p);
}

void TweenPositionBezier::OnEnabled() {
    // Play raises starting_ around its SetEnabled call, so an enable caused by Play does not begin
    // a second, forward play that would override a reverse one.
    if (!starting_) Play(false);
}

void TweenPositionBezier::Play(bool reverse) {
    startTime = Now();
    Place(reverse ? to : from);
    control.clear();
    // Positions are copied here, so control objects that move later do not bend a running play.
    // Dead references are skipped, which lowers the degree of the curve.
    for (auto& ref : controlTrans)
        if (plat::GameObject* go = ref.Get()) control.push_back(go->localPosition());
    ifReverse = reverse;
    ifCb = false;
    starting_ = true;
    SetEnabled(true);
    starting_ = false;
}

void TweenPositionBezier::PlayForward() { Play(false); }
void TweenPositionBezier::PlayReverse() { Play(true); }

void TweenPositionBezier::Update() {
    if (!useFixedUpdate) Step();
}

void TweenPositionBezier::FixedUpdate() {
    if (useFixedUpdate) Step();
}

void TweenPositionBezier::Step() {
    // r is the time left. With duration 2 and 0.5 seconds gone, r is 1.5, so u is 0.25 forward and
    // 0.75 in reverse. A zero duration fails the test below and goes straight to the end, so
    // nothing is divided by zero.
    const double r = startTime + duration - Now();
    if (r > 0 && r <= duration) {
        const double u = ifReverse ? r / duration : 1 - r / duration;
        Place(Calculate(curve.Evaluate(float(u))));
        return;
    }
    // Disabling comes before the callback, so a callback that starts another play leaves the
    // component enabled.
    SetEnabled(false);
    Place(ifReverse ? from : to);
    if (!ifCb) {
        ifCb = true;
        // Calling a copy lets the callback replace cb without destroying the function that is
        // running.
        if (OnBezierCallBack f = cb) f();
    }
}

void TweenPositionBezier::Finish() {
    Place(to);
    SetEnabled(false);
    ifCb = true;
    if (OnBezierCallBack f = cb) f();
}

void TweenPositionBezier::ResetToBeginning() {
    Place(from);
    SetEnabled(false);
    ifCb = true;
    if (OnBezierCallBack f = cb) f();
}

plat::Vec3 TweenPositionBezier::Calculate(float t) const {
    std::vector<plat::Vec3> points;
    points.reserve(control.size() + 2);
    points.push_back(from);
    points.insert(points.end(), control.begin(), control.end());
    points.push_back(to);
    const int n = int(points.size()) - 1;
    plat::Vec3 sum{};
    for (int i = 0; i <= n; ++i) {
        // Bernstein weights: one control point at t = 0.5 gives 0.25, 0.5 and 0.25. Without
        // control points this is a straight line. t is not clamped, so an easing curve that leaves
        // 0..1 carries the object past the ends.
        double w = Binomial(n, i) * std::pow(1.0 - t, n - i) * std::pow(double(t), i);
        sum += points[i] * float(w);
    }
    return sum;
}

void TweenPositionBezier::InitRandomControlPoint(plat::Vec3 axis, float minAngle, float maxAngle) {
    const size_t k = controlTrans.size();
    if (k == 0) return;
    const plat::Vec3 step = (to - from) / float(k);
    for (size_t i = 0; i < k; ++i) {
        const float angle = plat::Random::Shared().Range(minAngle, maxAngle);
        // Point i lies i + 1 steps from the start: with two points and a move of 10, at distances
        // 5 and 10. The objects are moved, not the captured list, so a play picks the new
        // positions up when it starts.
        if (plat::GameObject* go = controlTrans[i].Get()) go->SetLocalPosition(from + Rotate(step, axis, angle) * float(i + 1));
    }
}
