#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"

class JiaYuanWorkCell;

// The worker slots of one home building.
class JiaYuanWorkBar : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanWorkBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show();

    int32_t type = 0; // 1 house, 2 fields, 3 monument, 4 pet house
    std::vector<plat::Ref<JiaYuanWorkCell>> workCell;
};
