/*
 * Finds the draw call that holds the base widget on each update and gives the material of this
 * object's renderer that call's queue plus an offset.
 */
#include "ui/panels/UIEffectQueue.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"

namespace {

// The queue of the draw call that holds the widget, or 0 when it has none yet.
int DrawCallQueue(plat::Widget* w) {
    plat::UIPanel* panel = w->panel();
    if (!panel) return 0;
    const auto& widgets = panel->widgets();
    auto at = std::find(widgets.begin(), widgets.end(), w);
    if (at == widgets.end()) return 0;
    const size_t index = size_t(at - widgets.begin());
    // A draw call covers a run of the panel's widget list: with first 4 and count 3, it holds
    // indices 4 to 6.
    for (const plat::DrawCall& dc : panel->drawCalls())
        if (index >= dc.first && index < dc.first + dc.count) return dc.renderQueue;
    return 0;
}

} // namespace

void UIEffectQueue::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("basewidget", basewidget);
    v.Field("rendererOffset", rendererOffset);
    v.Field("runOnce", runOnce);
}

void UIEffectQueue::Update() {
    // The widget found is kept, so the lookup is repeated only while the reference is unset.
    if (!basewidget) basewidget = gameObject()->GetComponent<plat::Widget>();
    plat::Widget* w = basewidget.Get();
    plat::Renderer* renderer = gameObject()->GetComponent<plat::Renderer>();
    if (w && renderer) {
        const int queue = DrawCallQueue(w);
        // A queue of 0 means no draw call holds the widget, and the material then keeps the queue
        // it has.
        if (queue > 0 && queue + rendererOffset > 0)
            if (plat::Material* m = renderer->sharedMaterial()) m->renderQueue = queue + rendererOffset;
    }
    if (runOnce) SetEnabled(false);
}
