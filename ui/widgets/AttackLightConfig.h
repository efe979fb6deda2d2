#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

class LightBase;

// Which lights an animation of a model starts: animationNames[i] starts lights[i], so several
// lights can answer one animation.
class AttackLightConfig : public plat::Component {
public:
    PLAT_COMPONENT(AttackLightConfig)

    void Fields(plat::FieldVisitor& v) override;
    void PlayLight(const std::string& state);

    std::vector<std::string> animationNames;
    std::vector<plat::Ref<LightBase>> lights;

protected:
    void OnDestroyed() override;
};
