#pragma once
#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

// One attribute rise under the power count-up: the attribute's name and "+value" (with "%"
// for the rate attributes), counting up like the power.
class ShuXingUpTip : public plat::Component {
public:
    PLAT_COMPONENT(ShuXingUpTip)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;
    void Create(int32_t attType, int32_t addValue, bool showBg);
    void UpdateValue(int32_t attType, int32_t addValue);

    plat::Ref<plat::UILabel> txtShuXing;
    plat::Ref<plat::UILabel> txtNumber;
    plat::Ref<plat::GameObject> bg;
    bool ifUpdate = false;
    float nowSpeedIndex = 0;
    int32_t addValue = 0;
    int32_t attType = 0;
};
