#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"

// The floating number of a critical hit: two layers of digit sprites, the second one drawn with
// the doubled sprite names.
class CriEft : public plat::Component {
public:
    PLAT_COMPONENT(CriEft)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int32_t value);

    std::vector<plat::Ref<plat::UISprite>> nums;
    std::vector<plat::Ref<plat::UISprite>> nums1;
    plat::Ref<plat::GameObject> ts;
    std::string spName = "shanghai";
    int32_t value = 0;
};
