#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"

// Removes an effect's object eftTime seconds of game time after it starts.
class BaseEffect : public plat::Component {
public:
    PLAT_COMPONENT(BaseEffect)

    void Fields(plat::FieldVisitor& v) override;
    void Destroy(const EventParam& obj);

    float eftTime = 1;

protected:
    void Start() override;
    void OnDestroyed() override;
};
