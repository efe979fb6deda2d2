#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class DropItem;

// What the pet brought back from wandering (1113): the find, and the pet's story about it.
class JiaYuanPetResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanPetResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // The pet's story of a find "type|id|amount"; empty for a type it tells nothing about.
    static std::string StoryOf(const std::string& reward);
    struct Band {
        int32_t low = 1, high = 1;
    };
    // The equipment levels a find suits the main hero of level L in; 1..1 without a main hero.
    static Band EquipBand();

    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> tsPet;
};
