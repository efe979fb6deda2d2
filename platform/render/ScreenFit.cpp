/*
 * Finds the scale at which a template larger than 720 x 1280 fits on the screen. Compute goes
 * through the draw order, cuts what it meets to the clips above it, gathers one extent per panel
 * that ScreenOf returns, and replaces the scales in fits_. FitOf looks up the same key, so it
 * answers for the latest Compute and gives 1 before the first one.
 */
#include "platform/render/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/DrawOrder.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"

namespace plat {

bool ScreenFit::IsLandscapeBackdrop(const Rect& world) {
    return std::abs(world.width - 1280) < 0.5f && std::abs(world.height - 720) < 0.5f && std::abs(world.center().x) < 1 &&
           std::abs(world.center().y) < 1;
}

// Climbs the panel chain and remembers the panel passed last. With root > A > B, a call for B
// passes B, then A, and returns A on reaching root; a call for root returns nullptr.
UIPanel* ScreenFit::ScreenOf(UIPanel* panel) {
    UIPanel* below = nullptr;
    for (UIPanel* p = panel; p; p = p->gameObject()->parent() ? UIPanel::Find(p->gameObject()->parent()) : nullptr) {
        if (!p->gameObject()->parent() || !UIPanel::Find(p->gameObject()->parent())) return below;
        below = p;
    }
    return below;
}

void ScreenFit::Compute(const Runtime& rt) {
    std::map<UIPanel*, Rect> extent;
    VisitDrawOrder(rt, [&](UIPanel& panel, const DrawCall&, Widget&, const Rect& world) {
        if (IsLandscapeBackdrop(world)) return;
        float x0 = world.x, y0 = world.y, x1 = world.xMax(), y1 = world.yMax();
        for (UIPanel* p = &panel; p; p = p->gameObject()->parent() ? UIPanel::Find(p->gameObject()->parent()) : nullptr) {
            if (!p->hasClipping()) continue;
            const Rect c = p->WorldClipRect();
            x0 = std::max(x0, c.x), y0 = std::max(y0, c.y), x1 = std::min(x1, c.xMax()), y1 = std::min(y1, c.yMax());
        }
        // Clipped away entirely, so it must not widen the extent.
        if (x1 <= x0 || y1 <= y0) return;
        UIPanel* screen = ScreenOf(&panel);
        auto [it, fresh] = extent.try_emplace(screen, Rect{x0, y0, x1 - x0, y1 - y0});
        if (!fresh) {
            Rect& e = it->second;
            const float ex0 = std::min(e.x, x0), ey0 = std::min(e.y, y0);
            e = {ex0, ey0, std::max(e.xMax(), x1) - ex0, std::max(e.yMax(), y1) - ey0};
        }
    });
    fits_.clear();
    for (const auto& [screen, e] : extent) {
        // Scaling happens round the centre, so the farther edge decides. An extent from x = -100
        // to 500 counts as 500, giving 360 / 500 = 0.72.
        const float halfW = std::max(std::abs(e.x), std::abs(e.xMax())), halfH = std::max(std::abs(e.y), std::abs(e.yMax()));
        float k = 1;
        if (halfW > kWidth / 2.0f + 1) k = std::min(k, kWidth / 2.0f / halfW);
        if (halfH > kHeight / 2.0f + 1) k = std::min(k, kHeight / 2.0f / halfH);
        // Widgets of the top panel itself are gathered under nullptr and stay at full size.
        if (!screen || k >= 1) continue;
        fits_[screen] = k;
        const std::string path = screen->gameObject()->Path();
        if (logged_.insert(path).second) {
            char text[96];
            std::snprintf(text, sizeof text, " reaches %.0f x %.0f, drawn at %.2f of its size to fit the screen",
                          double(2 * halfW), double(2 * halfH), double(k));
            Log::Info("screen: " + path + text);
        }
    }
}

float ScreenFit::FitOf(UIPanel* panel) const {
    auto it = fits_.find(ScreenOf(panel));
    return it == fits_.end() ? 1.0f : it->second;
}

} // namespace plat
