/*
 * Counts Update calls and, once more than updateInterval real seconds have passed, divides the
 * count by the elapsed time, shows the result and starts a new window.
 */
#include "boot/loading/FPSShow.h"

#include <cstdio>

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"

namespace {
double RealNow(const plat::Component& c) { return c.gameObject()->runtime()->clock().realtimeSinceStartup; }
} // namespace

void FPSShow::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtFps", txtFps);
    v.Field("updateInterval", updateInterval);
}

void FPSShow::Start() {
    lastInterval = RealNow(*this);
    frames = 0;
}

void FPSShow::Update() {
    frames += 1;
    const double now = RealNow(*this);
    if (now > lastInterval + updateInterval) {
        // Dividing by the measured time, not updateInterval, absorbs the overshoot: 31 frames in
        // 0.516 s show 60.08.
        fps = float(frames / (now - lastInterval));
        lastInterval = now;
        frames = 0;
        char text[48];
        std::snprintf(text, sizeof text, "FPS: %.2f", fps);
        if (plat::UILabel* label = txtFps.Get()) label->SetText(text);
    }
}
