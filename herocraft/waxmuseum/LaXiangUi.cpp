/*
 * Fits a scrolling list into the space between two marker objects by setting its clip, position
 * and drag anchor, then has the list resize itself.
 */
#include "herocraft/waxmuseum/LaXiangUi.h"

#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"

float LaXiangUi::LayoutBetween(plat::GameObject* top, plat::GameObject* btm, EndlessScrollView* list) {
    // Checked before anything moves, so a failed call leaves the layout as it was.
    if (!top || !btm || !list || !list->panel) return -1;
    auto height = [](plat::GameObject* marker) {
        const plat::GameObject* parent = marker->parent();
        return marker->localPosition().y + (parent ? parent->localPosition().y : 0);
    };
    const float h = height(top) - height(btm);
    plat::UIPanel* clip = list->panel.Get();
    clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().z, h});
    plat::GameObject* go = clip->gameObject();
    const plat::Vec3 p = go->localPosition();
    // With the top marker at 200 and a height of 500 the centre lies at -50, and the anchor below
    // goes to 250, half the height above it.
    go->SetLocalPosition({p.x, top->localPosition().y - h / 2, p.z});
    if (plat::GameObject* anchor = list->dragObject.Get()) {
        const plat::Vec3 a = anchor->localPosition();
        anchor->SetLocalPosition({a.x, h / 2, a.z});
    }
    list->Resize();
    return h;
}
