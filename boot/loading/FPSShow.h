#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
} // namespace plat

// A frame-rate label, refreshed at most every updateInterval seconds of real time.
class FPSShow : public plat::Component {
public:
    PLAT_COMPONENT(FPSShow)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UILabel> txtFps;
    float updateInterval = 0.5f;
    double lastInterval = 0;
    float frames = 0;
    float fps = 0;

protected:
    void Start() override;
    void Update() override;
};
