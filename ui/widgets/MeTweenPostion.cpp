/*
 * Moves an object between two points, with reads and writes going through value and SetValue so
 * that worldSpace picks the same coordinate space for both. The static Begin is separate: it
 * starts the toolkit's tween, not this class.
 */
#include "ui/widgets/MeTweenPostion.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenPosition.h"

void MeTweenPostion::Fields(plat::FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("worldSpace", worldSpace);
}

plat::Vec3 MeTweenPostion::value() const {
    const plat::GameObject* go = gameObject();
    return worldSpace ? go->WorldPosition() : go->localPosition();
}

void MeTweenPostion::SetValue(plat::Vec3 v) {
    plat::GameObject* go = gameObject();
    if (worldSpace) go->SetWorldPosition(v);
    else go->SetLocalPosition(v);
}

// Factor 0.25 between 0 and 10 gives 2.5; a factor outside 0 to 1 goes past the ends.
void MeTweenPostion::OnUpdate(float factor, bool /*isFinished*/) { SetValue(from * (1 - factor) + to * factor); }

plat::TweenPosition* MeTweenPostion::Begin(plat::GameObject* go, float duration, plat::Vec3 pos) {
    return go ? plat::TweenPosition::Begin(go, duration, pos) : nullptr;
}
