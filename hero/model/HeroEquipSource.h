#pragma once
#include "equip/model/EquipHeroSource.h"

// What the equipment code reads of the owned heroes, answered from the hero model of the
// current player data (no heroes while there is none).
class HeroEquipSource : public EquipHeroSource {
public:
    static HeroEquipSource& Instance();

    std::vector<Hero> Heroes() const override;
    std::optional<Hero> GetHero(int32_t heroIndex) const override;
};
