#include "minigame/run/TriggerDetection.h"

#include "minigame/run/FeiJiEnemy.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"

void TriggerDetection::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("index", index);
}

void TriggerDetection::OnTriggerEnter(plat::BoxCollider& other) {
    plat::GameObject* go = other.gameObject();
    FeiJiEnemy* enemy = go ? go->GetComponent<FeiJiEnemy>() : nullptr;
    // A struck obstacle is never struck again, also by a second zone in the same step.
    if (enemy && !enemy->isTrigger && go->activeInHierarchy()) enemy->TriggerObject(index);
}
