#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UISpriteAnimation.h"

// The sprite sequences of one frame-animation hero template, one per animation name. A template
// may leave Walk out.
class McAnimation : public plat::Component {
public:
    PLAT_COMPONENT(McAnimation)

    plat::Ref<plat::UISpriteAnimation> Attack01;
    plat::Ref<plat::UISpriteAnimation> Attack02;
    plat::Ref<plat::UISpriteAnimation> BeAttack;
    plat::Ref<plat::UISpriteAnimation> Dead;
    plat::Ref<plat::UISpriteAnimation> Idle;
    plat::Ref<plat::UISpriteAnimation> Run;
    plat::Ref<plat::UISpriteAnimation> Walk;

    void Fields(plat::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("Attack01", Attack01);
        v.Field("Attack02", Attack02);
        v.Field("BeAttack", BeAttack);
        v.Field("Dead", Dead);
        v.Field("Idle", Idle);
        v.Field("Run", Run);
        v.Field("Walk", Walk);
    }
};
