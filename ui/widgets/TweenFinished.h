#pragma once
#include "platform/runtime/Component.h"

// A flag a tween's finish message sets ("FinishTween"); it is never cleared.
class TweenFinished : public plat::Component {
public:
    PLAT_COMPONENT(TweenFinished)

    void Fields(plat::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("hadFinished", hadFinished);
    }
    void FinishTween() { hadFinished = true; }

    bool hadFinished = false;
};
