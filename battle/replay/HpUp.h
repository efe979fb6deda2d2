#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"

// The floating number of healing over a combatant, drawn in digit sprites.
class HpUp : public plat::Component {
public:
    PLAT_COMPONENT(HpUp)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int32_t value);

    std::vector<plat::Ref<plat::UISprite>> nums;
    plat::Ref<plat::GameObject> ts;
    std::string spName = "zhiliao";
    int32_t value = 0; // the number drawn
};
