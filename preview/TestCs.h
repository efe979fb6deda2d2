#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UISprite.h"

// Shows that a sprite's name can be switched from code at start.
class TestCs : public plat::Component {
public:
    PLAT_COMPONENT(TestCs)

    plat::Ref<plat::UISprite> sp;

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override;
};
