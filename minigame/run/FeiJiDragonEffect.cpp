/*
 * Wraps an effect view in a shared object that can end itself by timer. Create schedules EndCall,
 * which leads to Destroy; an owner may call Destroy earlier. The other methods do nothing, or
 * report inactive, when the view has no object.
 */
#include "minigame/run/FeiJiDragonEffect.h"

#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"

std::shared_ptr<FeiJiDragonEffect> FeiJiDragonEffect::Create(const std::string& eftName, plat::GameObject* parent,
                                                             plat::Vec3 pos, float playTimes) {
    auto effect = std::make_shared<FeiJiDragonEffect>(eftName, parent, pos);
    // With playTimes 0 nothing is scheduled, and the effect stays until its owner calls Destroy.
    if (playTimes != 0 && TimeLine::GetInstance() && parent)
        TimeLine::GetInstance()->AddTimeEvent(effect->EndCall(), playTimes, {}, plat::ObjRef(parent));
    return effect;
}

FeiJiDragonEffect::FeiJiDragonEffect(const std::string& eftName, plat::GameObject* parent, plat::Vec3 pos)
    : eftView(parent, eftName, pos) {}

// Relies on shared_from_this, so the effect must already be owned by a shared pointer, as Create
// ensures.
TimeLineCall FeiJiDragonEffect::EndCall() {
    // The pending call holds the effect; the identity is the effect itself, so Destroy can
    // find and cancel it with a freshly made call.
    std::shared_ptr<FeiJiDragonEffect> self = shared_from_this();
    return TimeLineCall::Keyed(this, 0, [self](const EventParam& p) { self->Destroy(p); });
}

void FeiJiDragonEffect::Destroy(const EventParam&) {
    // The lambda can be empty because the call is matched by its key, not its body.
    if (TimeLine* line = TimeLine::GetInstance())
        line->RemoveTimeEvent(TimeLineCall::Keyed(this, 0, [](const EventParam&) {}));
    eftView.Destroy();
}

bool FeiJiDragonEffect::ActiveSelf() const {
    const plat::GameObject* v = eftView.view();
    return v && v->activeSelf();
}

void FeiJiDragonEffect::SetActive(bool isActive) {
    if (plat::GameObject* v = eftView.view()) v->SetActive(isActive);
}

void FeiJiDragonEffect::SetEffectScale(float scaleX, float scaleY) {
    if (plat::GameObject* v = eftView.view()) v->SetLocalScale({scaleX, scaleY, 1});
}
