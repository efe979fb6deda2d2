#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIPanel;
}

// Scales a panel's clip region (width and height) by the UI width ratio around its centre,
// always from the region the panel was created with, so repeated calls do not compound.
class AdaptiveScroll : public plat::Component {
public:
    PLAT_COMPONENT(AdaptiveScroll)

    void Fields(plat::FieldVisitor& v) override;

    void AdaptiveResetUI();

    plat::Ref<plat::UIPanel> uiPanel;
    plat::Vec4 v4{};

protected:
    void OnCreated() override;
    void Start() override { AdaptiveResetUI(); }
};
