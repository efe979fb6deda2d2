#pragma once
#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace testsupport {

// Where the drawer shows a widget: its world rectangle cut by the clips of the panels above it
// (empty when none of it shows), for tests of what overlaps what on a screen.
inline plat::Rect ShownRect(const plat::Widget& w) {
    plat::Rect r = w.WorldRect();
    for (const plat::GameObject* p = w.gameObject(); p; p = p->parent())
        if (const auto* panel = p->GetComponent<plat::UIPanel>(); panel && panel->hasClipping()) {
            const plat::Rect c = panel->WorldClipRect();
            const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
            r = {x0, y0, std::max(0.0f, std::min(r.xMax(), c.xMax()) - x0),
                 std::max(0.0f, std::min(r.yMax(), c.yMax()) - y0)};
        }
    return r.width > 0 && r.height > 0 ? r : plat::Rect{};
}

} // namespace testsupport
