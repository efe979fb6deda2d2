#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIPanel;
}

// Moves a panel's clip offset from `from` towards `to` in equal fixed steps, the panel itself
// staying put (a position tween of the toolkit moves it alongside where that is wanted). It
// ends where its last whole step left it.
class TweenOffset : public plat::Component {
public:
    PLAT_COMPONENT(TweenOffset)

    void Fields(plat::FieldVisitor& v) override;

    // Starts from `from` at once; set pn, from, to and duration first.
    void PlatForward();
    void SetOnFinished(CallFunction cb) { onFinished = std::move(cb); }
    void Stop() { start = false; }
    // Halts and puts the clip offset back at `from`.
    void ResetToBeginning();

    plat::Vec2 from{};
    plat::Vec2 to{};
    float duration = 0;
    bool start = false;
    plat::Vec2 delta{};
    plat::Ref<plat::UIPanel> pn;
    float startTime = 0;
    CallFunction onFinished;

protected:
    void FixedUpdate() override;

private:
    float Now() const;
};
