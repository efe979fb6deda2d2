#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "ui/rewards/DropItem.h"

#include <string>
#include <vector>

// A centred row of reward icons.
class BattleResultBar : public plat::Component {
public:
    PLAT_COMPONENT(BattleResultBar)

    void Fields(plat::FieldVisitor& v) override;
    // Each non-empty text goes to the next icon; with showEft every shown icon gets a sparkle.
    void Create(const std::vector<std::string>& strs, bool showEft);

    std::vector<plat::Ref<DropItem>> items;
    plat::Ref<plat::GameObject> grid; // the container the icons sit in
    int width = 120;
};
