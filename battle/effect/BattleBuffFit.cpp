/*
 * Places the row's visible widgets leftwards from x 0, each by the widths before it, then moves
 * the rope to the last widget's position.
 */
#include "battle/effect/BattleBuffFit.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/Widget.h"

void BattleBuffFit::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widgets", widgets);
    v.Field("rope", rope);
}

void BattleBuffFit::Fit() {
    if (widgets.empty() || !widgets.front() || !widgets.back()) return;
    plat::Widget* first = widgets.front().Get();
    const plat::Vec3 firstPos = first->gameObject()->localPosition();
    plat::GameObject* last = widgets.back()->gameObject();
    // This place holds when the last widget is hidden: the loop skips it, yet the rope still hangs
    // there.
    last->SetLocalPosition({firstPos.x - float(first->width()), firstPos.y, last->localPosition().z});
    float x = 0;
    for (const auto& ref : widgets) {
        plat::Widget* w = ref.Get();
        if (!w || !w->gameObject()->activeSelf()) continue;
        plat::GameObject* go = w->gameObject();
        go->SetLocalPosition({x, go->localPosition().y, go->localPosition().z});
        // Widths 40 and 30 put the next widgets at -40 and -70.
        x -= float(w->width());
    }
    if (rope) rope->gameObject()->SetLocalPosition(last->localPosition());
}
