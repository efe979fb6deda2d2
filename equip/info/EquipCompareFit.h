#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/Widget.h"

// Gives the two sides of a comparison one height: both parents take the taller child's height
// and the shorter child is centred in its parent.
class EquipCompareFit : public plat::Component {
public:
    PLAT_COMPONENT(EquipCompareFit)

    void Fields(plat::FieldVisitor& v) override;
    void Fit();

    plat::Ref<plat::Widget> parentWidget1, childWidget1, parentWidget2, childWidget2;
};
