/*
 * OnCreated finds the panel and records its clip region in v4; AdaptiveResetUI scales from that
 * record.
 */
#include "ui/lists/AdaptiveScroll.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/AdaptiveUI.h"

void AdaptiveScroll::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("uiPanel", uiPanel);
}

void AdaptiveScroll::OnCreated() {
    if (!uiPanel) uiPanel = gameObject()->GetComponent<plat::UIPanel>();
    if (plat::UIPanel* p = uiPanel.Get()) v4 = p->baseClipRegion();
}

void AdaptiveScroll::AdaptiveResetUI() {
    plat::UIPanel* p = uiPanel.Get();
    if (!p) return;
    // At width 1080, k is 1080 / 720 = 1.5, so a 600 by 800 region becomes 900 by 1200.
    const float k = float(AdaptiveUI::width) / float(AdaptiveUI::ManualWidth);
    p->SetBaseClipRegion({v4.x, v4.y, v4.z * k, v4.w * k});
}
