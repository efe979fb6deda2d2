#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EquipVo;

// What the equipment code reads of the owned heroes, without depending on the hero feature
// (which stands above it): the hero feature sets `current` when it registers; tests set their own.
class EquipHeroSource {
public:
    struct Hero {
        int32_t index = 0;          // the hero's key ("heroIndex")
        int32_t savePageIndex = 0;  // the wardrobe configuration bound to it, 0 for none
        int32_t weaponType = 0;     // the hero table's weapon type
        std::vector<std::shared_ptr<EquipVo>> equips; // worn pieces
    };

    virtual ~EquipHeroSource() = default;
    // The owned heroes in hero-list order.
    virtual std::vector<Hero> Heroes() const = 0;
    virtual std::optional<Hero> GetHero(int32_t heroIndex) const = 0;

    static EquipHeroSource* current; // none before the hero feature registers

    // The index of the first hero, in hero-list order, that wears a piece with this piece's
    // index; 0 when nobody does (or no hero source is set).
    static int32_t GetWareHeroIndex(const EquipVo& equip);
    // Whether some hero is bound to that wardrobe configuration.
    static bool IsSavePageBound(int32_t pageIndex);
};
