/*
 * Turns the panels CollectPanels lists into a draw order. The walk goes from panel to draw call to
 * widget and hands each widget that passes the checks to a callback, while the overlap test
 * compares the places of two panels in that same list.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>
#include <vector>

#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace plat {

void VisitDrawOrder(const Runtime& rt,
                    const std::function<void(UIPanel&, const DrawCall&, Widget&, const Rect& world)>& widget,
                    const std::function<void(UIPanel&)>& panelDone) {
    UIPanel::NumberAll(rt);
    std::vector<UIPanel*> panels;
    UIPanel::CollectPanels(rt, panels);
    for (UIPanel* panel : panels) {
        const auto& widgets = panel->widgets();
        for (const DrawCall& dc : panel->drawCalls()) {
            // A draw call is a run of the panel's widget list: first 4 and count 3 cover indexes
            // 4, 5 and 6.
            for (size_t i = dc.first; i < dc.first + dc.count; ++i) {
                Widget* w = widgets[i];
                if (!w->DrawsSomething()) continue;
                const Rect r = w->WorldRect();
                if (!panel->IsVisible(r)) continue;
                widget(*panel, dc, *w, r);
            }
        }
        if (panelDone) panelDone(*panel);
    }
}

bool DrawnOver(const Runtime& rt, const GameObject& figure, const Widget& widget) {
    const UIPanel* own = UIPanel::Find(&figure);
    const UIPanel* under = widget.panel();
    if (!under) return false; // a widget in no panel is not drawn
    if (!own) return true;
    std::vector<UIPanel*> panels;
    UIPanel::CollectPanels(rt, panels);
    const auto at = [&panels](const UIPanel* p) { return std::find(panels.begin(), panels.end(), p) - panels.begin(); };
    // Equal places count as over, because a figure follows the last widget of its own panel.
    return at(own) >= at(under);
}

} // namespace plat
