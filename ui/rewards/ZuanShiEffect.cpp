/*
 * Runs a burst of icons that spring from a start point and then curve to a target. Create places
 * the start effect and launches the icons; each one plays its burst tween, whose end callback
 * calls Fly, whose own end callback calls Arrive. Objects are borrowed through Take and handed
 * back through GiveBack under the same path. While launching, totalTime grows to the longest
 * icon's planned time, and Update ends the whole effect once that and destroyDelay have passed.
 */
#include "ui/rewards/ZuanShiEffect.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "startup/ActivePool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/TweenPositionBezier.h"

#include <algorithm>
#include <cmath>

namespace {

float Dot(plat::Vec3 a, plat::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Unit vector, or none for a (near) zero one.
bool Unit(plat::Vec3 v, plat::Vec3& out) {
    // Written as a negated comparison so that a NaN length is refused too; out is then left
    // untouched.
    const float len = v.Length();
    if (!(len > 1e-6f)) return false;
    out = v / len;
    return true;
}

// Null for an empty list, in which case the callers leave the tween's present curve in place.
const plat::Curve* Pick(const std::vector<plat::Curve>& curves) {
    if (curves.empty()) return nullptr;
    return &curves[plat::Random::Shared().Below(int32_t(curves.size()))];
}

float Spread(float range) { return plat::Random::Shared().Range(-range, range); }

// A pooled effect comes back with its emitters where they stopped (a one-shot burst long over):
// each starts over from time 0.
void Replay(plat::GameObject* go) {
    for (plat::ParticleSystem* ps : go->GetComponentsInChildren<plat::ParticleSystem>()) {
        ps->Simulate(0, false, true);
        ps->Play(false);
    }
}

} // namespace

void ZuanShiEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("num", num);
    v.Field("path1", path1);
    v.Field("path2", path2);
    v.Field("path3", path3);
    v.Field("lineDuration", lineDuration);
    v.Field("lineDurationRange", lineDurationRange);
    v.Field("linebaseDis", linebaseDis);
    v.Field("lineRandomRange", lineRandomRange);
    v.Field("lineCurves", lineCurves);
    v.Field("duration", duration);
    v.Field("durationRange", durationRange);
    v.Field("randonRange", randonRange);
    v.Field("bezireCurves", bezireCurves);
    v.Field("destroyDelay", destroyDelay);
    v.Field("totalTime", totalTime);
}

plat::GameObject* ZuanShiEffect::Take(const std::string& path, plat::Vec3 pos) {
    if (ActivePool* pool = ActivePool::instance) return pool->GetRes(path, gameObject(), pos, {1, 1, 1});
    // Without the root object's pool (a bare scene) each object is made here and dropped later.
    plat::GameObject* go = PanelLoader::Instantiate(path, gameObject());
    if (go) go->SetLocalPosition(pos);
    return go;
}

// Null is accepted, so Update can hand in a start or arrival effect that was never made. The path
// must be the one the object was taken with, as the pool files it under that.
void ZuanShiEffect::GiveBack(const std::string& path, plat::GameObject* go) {
    if (!go) return;
    if (ActivePool* pool = ActivePool::instance) pool->PutRes(path, go);
    else if (go->runtime()) go->runtime()->Destroy(go);
}

double ZuanShiEffect::Now() const {
    plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    return rt ? rt->clock().time : 0;
}

// The base distance is added along v: v = (3, 4, 0) with base 10 has direction (0.6, 0.8, 0) and
// ends at start + (9, 12, 0), 15 away instead of 5.
plat::Vec3 ZuanShiEffect::BurstEnd(plat::Vec3 start, plat::Vec3 v, float base) {
    plat::Vec3 dir;
    if (!Unit(v, dir)) return start + plat::Vec3{0, base, 0};
    return start + v + dir * base;
}

// Both points lie on the early part of the way, at one and two fifths, pushed sideways by k. For p
// = (0, 0, 0), t = (100, 0, 0), origin = (0, -50, 0) and k = 10, n is about (0, -0.71, -0.71), so
// c1 is about (20, 7.1, 7.1) and c2 about (40, 7.1, 7.1). If p equals t or the origin, or d runs
// along (1, 1, 1), n stays zero.
void ZuanShiEffect::ControlPoints(plat::Vec3 p, plat::Vec3 t, plat::Vec3 origin, float k, plat::Vec3& c1,
                                  plat::Vec3& c2) {
    const plat::Vec3 d = t - p;
    plat::Vec3 n{};
    plat::Vec3 dn, a, o;
    // o: (1,1,1) made perpendicular to d; n: the part of the way back to the origin along o.
    if (Unit(d, dn) && Unit(origin - p, a)) {
        const plat::Vec3 w{1, 1, 1};
        if (Unit(w - dn * Dot(w, dn), o)) {
            plat::Vec3 proj = o * Dot(a, o);
            if (!Unit(proj, n)) n = {};
        }
    }
    c1 = p + d / 5 - n * k;
    c2 = p + d * (2.f / 5) - n * k;
}

void ZuanShiEffect::Create(plat::Vec3 start, plat::Vec3 target, CallFunction finish) {
    // The shifted point serves as the place of the start effect, the start of each burst and the
    // origin the flights bend away from.
    from = start + plat::Vec3{40, -40, 0};
    to = target;
    startTime = Now();
    onFinish = std::move(finish);
    // Update does nothing before this is set, so an effect not yet created does not time itself
    // out.
    created_ = true;
    if (!path1.empty()) {
        if (plat::GameObject* go = Take(path1, from)) {
            Replay(go);
            obj1 = plat::Ref<plat::GameObject>(go);
        }
    }
    for (int i = 0; i < num; ++i) AddIcon();
}

void ZuanShiEffect::AddIcon() {
    if (path2.empty()) return;
    plat::GameObject* icon = Take(path2, from);
    if (!icon) return;
    auto* burst = icon->GetComponent<plat::TweenPosition>();
    auto* bezier = icon->GetComponent<TweenPositionBezier>();
    const plat::Vec3 v{Spread(lineRandomRange), Spread(lineRandomRange), 0};
    // The spread may exceed the base time, hence the floor at 0: a base of 1 with range 1.5 could
    // otherwise draw -0.5.
    const float burstTime = std::max(0.f, lineDuration + Spread(lineDurationRange));
    const float flightTime = std::max(0.f, duration + Spread(durationRange));
    if (bezier) {
        bezier->duration = flightTime;
        // Kept off during the burst, since both tweens move the same icon; Fly starts it.
        bezier->SetEnabled(false);
    }
    // Takes the slowest icon: 0.8 + 1.2 raises a total of 1.5 to 2.0, and a later 1.7 leaves it
    // there.
    totalTime = std::max(totalTime, burstTime + flightTime);
    plat::Ref<ZuanShiEffect> self(this);
    plat::Ref<plat::GameObject> iconRef(icon);
    // Without a burst tween the icon flies straight from the start point.
    if (!burst) {
        Fly(icon);
        return;
    }
    burst->from = from;
    burst->to = BurstEnd(from, v, linebaseDis);
    burst->duration = burstTime;
    if (const plat::Curve* c = Pick(lineCurves)) burst->animationCurve = *c;
    // The effect or the icon may be gone when the tween ends, so the callback holds Refs and
    // checks both instead of keeping raw pointers.
    burst->SetOnFinished([self, iconRef] {
        ZuanShiEffect* e = self.Get();
        plat::GameObject* g = iconRef.Get();
        if (e && g) e->Fly(g);
    });
    burst->ResetToBeginning();
    burst->PlayForward();
}

void ZuanShiEffect::Fly(plat::GameObject* icon) {
    auto* bezier = icon->GetComponent<TweenPositionBezier>();
    // An icon without the curve component jumps to the target, so its arrival effect still plays
    // and it still goes back.
    if (!bezier) {
        icon->SetLocalPosition(to);
        Arrive(icon);
        return;
    }
    // The flight starts where the icon now stands, which joins it to the burst without a jump.
    const plat::Vec3 p = icon->localPosition();
    plat::Vec3 c1, c2;
    ControlPoints(p, to, from, plat::Random::Shared().Range(0.f, randonRange), c1, c2);
    plat::Runtime* rt = icon->runtime();
    plat::GameObject* t1 = rt->Create("trans1");
    plat::GameObject* t2 = rt->Create("trans2");
    // The points share the icon's parent so that their local positions are in the same space as p
    // and to.
    t1->SetParent(icon->parent());
    t2->SetParent(icon->parent());
    t1->SetLocalPosition(c1);
    t2->SetLocalPosition(c2);
    // A pooled icon can still hold the control points of an earlier flight; without clearing, the
    // new ones would be appended to them.
    bezier->controlTrans.clear();
    bezier->controlTrans.emplace_back(t1);
    bezier->controlTrans.emplace_back(t2);
    bezier->from = p;
    bezier->to = to;
    if (const plat::Curve* c = Pick(bezireCurves)) bezier->curve = *c;
    plat::Ref<ZuanShiEffect> self(this);
    plat::Ref<plat::GameObject> iconRef(icon);
    bezier->SetOnFinish([self, iconRef] {
        ZuanShiEffect* e = self.Get();
        plat::GameObject* g = iconRef.Get();
        if (e && g) e->Arrive(g);
    });
    bezier->PlayForward();
}

// The arrival effect is placed from the icon's position, so the icon is given back last.
void ZuanShiEffect::Arrive(plat::GameObject* icon) {
    if (!path3.empty()) {
        if (plat::GameObject* go = Take(path3, icon->localPosition())) {
            Replay(go);
            obj3 = plat::Ref<plat::GameObject>(go);
        }
    }
    GiveBack(path2, icon);
}

void ZuanShiEffect::Update() {
    if (!created_) return;
    if (Now() - startTime > double(totalTime) + destroyDelay) {
        // Cleared first so that another Update before the object is gone cannot return the effects
        // twice.
        created_ = false;
        // The start effect and the last arrival go back; the earlier arrivals and the control
        // points go with this object.
        GiveBack(path1, obj1.Get());
        GiveBack(path3, obj3.Get());
        obj1 = {};
        obj3 = {};
        gameObject()->runtime()->Destroy(gameObject());
    }
}

// Because the callback runs here and not in Update, it also fires when the object is destroyed
// before its time is up.
void ZuanShiEffect::OnDestroyed() {
    if (CallFunction f = onFinish) f();
}
