#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/Widget.h"

// Keeps an effect's render queue in step with the draw call of the widget it sits on.
class UIEffectQueue : public plat::Component {
public:
    PLAT_COMPONENT(UIEffectQueue)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    plat::Ref<plat::Widget> basewidget; // its own object's widget when not set
    int rendererOffset = 0;
    bool runOnce = false;
};
