/*
 * Pairs animation names with lights by index, starting those whose name matches and whose light
 * still exists. When the component is destroyed, the pending start and end of each light are
 * cancelled too.
 */
#include "ui/widgets/AttackLightConfig.h"

#include "ui/widgets/LightBase.h"

void AttackLightConfig::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("animationNames", animationNames);
    v.Field("lights", lights);
}

void AttackLightConfig::PlayLight(const std::string& state) {
    // A name without its light (a shorter light list) starts nothing.
    for (size_t i = 0; i < animationNames.size() && i < lights.size(); ++i)
        if (animationNames[i] == state)
            if (LightBase* light = lights[i].Get()) light->StartPlay();
}

void AttackLightConfig::OnDestroyed() {
    for (auto& l : lights)
        if (LightBase* light = l.Get()) light->Destroy();
}
