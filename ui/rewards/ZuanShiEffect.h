#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

#include <string>
#include <vector>

// A burst of currency icons: they spring out from a start point, then each flies its own curved
// path to the counter, where an arrival effect plays. The tuning numbers live on the template.
class ZuanShiEffect : public plat::Component {
public:
    PLAT_COMPONENT(ZuanShiEffect)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    // from and to are in this object's local space; onFinish runs when the effect is gone.
    void Create(plat::Vec3 start, plat::Vec3 target, CallFunction finish);

    int num = 0;
    std::string path1;
    std::string path2;
    std::string path3;
    float lineDuration = 1;
    float lineDurationRange = 1;
    float linebaseDis = 1;
    float lineRandomRange = 0;
    std::vector<plat::Curve> lineCurves;
    float duration = 0;
    float durationRange = 0;
    float randonRange = 0;
    std::vector<plat::Curve> bezireCurves;
    float destroyDelay = 0;
    plat::Vec3 from{};
    plat::Vec3 to{};
    double startTime = 0;
    float totalTime = 0;
    CallFunction onFinish;
    plat::Ref<plat::GameObject> obj1;
    plat::Ref<plat::GameObject> obj3;

    // Where a burst of vector v ends: v lengthened by linebaseDis; a zero v goes straight up.
    static plat::Vec3 BurstEnd(plat::Vec3 start, plat::Vec3 v, float linebaseDis);
    // The two control points of a flight from p to t away from the burst origin `origin`; on
    // the line when no sideways direction exists.
    static void ControlPoints(plat::Vec3 p, plat::Vec3 t, plat::Vec3 origin, float k, plat::Vec3& c1, plat::Vec3& c2);

protected:
    void OnDestroyed() override;

private:
    // The start effect, the icons and the arrivals come from the root object's pool by template
    // path and go back to it.
    plat::GameObject* Take(const std::string& path, plat::Vec3 pos);
    void GiveBack(const std::string& path, plat::GameObject* go);
    void AddIcon();
    void Fly(plat::GameObject* icon);
    void Arrive(plat::GameObject* icon);
    double Now() const;
    bool created_ = false;
};
