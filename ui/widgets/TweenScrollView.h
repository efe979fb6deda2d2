#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIPanel;
}

// Scrolls a clipped panel's content on the fixed step: the clip offset runs from `from` to `to`
// in equal steps while the panel moves the opposite way, so the window keeps its place on the
// screen and only the content slides.
class TweenScrollView : public plat::Component {
public:
    PLAT_COMPONENT(TweenScrollView)

    void Fields(plat::FieldVisitor& v) override;

    plat::Vec2 from{};
    plat::Vec2 to{};
    float duration = 0;
    plat::Ref<plat::UIPanel> pn;
    bool start = false;
    plat::Vec2 delta{};
    plat::Vec3 deltaPos{};
    float startTime = 0;
    CallFunction onFinished;
    plat::Vec3 startPosition{};

    // Starts from `from` at once; set pn, from, to and duration first.
    void PlatForward();
    void SetOnFinished(CallFunction cb) { onFinished = std::move(cb); }
    // Halts where it is; returns the part of the move not yet made.
    plat::Vec2 Stop();
    // Halts and puts the clip offset back at `from` (the panel is not moved).
    void ResetToBeginning();

    void FixedUpdate() override;

private:
    float Now() const;
};
