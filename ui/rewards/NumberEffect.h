#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UISprite.h"

#include <string>
#include <vector>

// A number drawn with one digit sprite per character place.
class NumberEffect : public plat::Component {
public:
    PLAT_COMPONENT(NumberEffect)

    void Fields(plat::FieldVisitor& v) override;
    // Characters beyond the sprites are dropped; places beyond the text are emptied.
    void Create(long long value);

    std::vector<plat::Ref<plat::UISprite>> nums;
    std::string spName = "cri_";
};
