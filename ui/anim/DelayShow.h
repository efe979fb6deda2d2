#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"

// Switches on a component a while after its object is shown, so a designer can stagger the parts
// of an effect without code. Each showing starts its own wait.
class DelayShow : public plat::Component {
public:
    PLAT_COMPONENT(DelayShow)

    void Fields(plat::FieldVisitor& v) override;
    void OnEnabled() override;
    void OnDestroyed() override;

    // Left disabled in the template; switched on when the wait is over.
    plat::Ref<plat::Component> component;
    float delay = 0;

private:
    void ShowComponent(const EventParam&);
};
