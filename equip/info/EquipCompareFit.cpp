/*
 * Evens out two parent widgets and moves their children vertically from the children's current
 * heights. Fit has to be called again whenever a child's height changes, and it does nothing
 * unless all four widgets are present.
 */
#include "equip/info/EquipCompareFit.h"

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/GameObject.h"

void EquipCompareFit::Fields(plat::FieldVisitor& v) {
    v.Field("parentWidget1", parentWidget1);
    v.Field("childWidget1", childWidget1);
    v.Field("parentWidget2", parentWidget2);
    v.Field("childWidget2", childWidget2);
}

void EquipCompareFit::Fit() {
    plat::Widget* p1 = parentWidget1.Get();
    plat::Widget* c1 = childWidget1.Get();
    plat::Widget* p2 = parentWidget2.Get();
    plat::Widget* c2 = childWidget2.Get();
    if (!p1 || !c1 || !p2 || !c2) return;
    const int h1 = c1->height(), h2 = c2->height();
    auto place = [](plat::Widget* w, float y) {
        plat::Vec3 p = w->gameObject()->localPosition();
        p.y = y;
        w->gameObject()->SetLocalPosition(p);
    };
    const int h = h1 < h2 ? h2 : h1;
    p1->SetHeight(h);
    p2->SetHeight(h);
    // Half the difference lifts the shorter child: with heights 100 and 160 both parents become
    // 160, the first child gets y 30 and the second y 0.
    place(c1, h1 < h2 ? float(h2 - h1) * 0.5f : 0.f);
    place(c2, h1 < h2 ? 0.f : float(h1 - h2) * 0.5f);
}
