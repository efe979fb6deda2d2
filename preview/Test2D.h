#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"

// A developer's placeholder for 2-D trials: holds a label and does nothing.
class Test2D : public plat::Component {
public:
    PLAT_COMPONENT(Test2D)

    plat::Ref<plat::UILabel> txt;

    void Fields(plat::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("txt", txt);
    }
};
