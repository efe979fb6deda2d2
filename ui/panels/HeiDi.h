#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UIPanel.h"

// The black backdrop behind the battle screen.
class HeiDi : public plat::Component {
public:
    PLAT_COMPONENT(HeiDi)

    void Fields(plat::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("panel", panel);
    }
    // A hook for script patches.
    void ChangeRanderQ(int /*renderQ*/) {}

    plat::Ref<plat::UIPanel> panel;
};
