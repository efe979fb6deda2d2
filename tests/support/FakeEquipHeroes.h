#pragma once
#include <optional>
#include <vector>

#include "equip/model/EquipHeroSource.h"

namespace testsupport {

// The heroes equipment sees, filled by hand (none unless a test adds one).
class FakeEquipHeroes : public EquipHeroSource {
public:
    std::vector<Hero> heroes;
    std::vector<Hero> Heroes() const override { return heroes; }
    std::optional<Hero> GetHero(int32_t heroIndex) const override {
        for (const Hero& h : heroes)
            if (h.index == heroIndex) return h;
        return std::nullopt;
    }
};

} // namespace testsupport
