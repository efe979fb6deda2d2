#pragma once
#include <string>
#include <vector>

class HeroVo;

// The equipment questions the growth pages ask before they take a hero (a shared screen step
// is in ScreenKit).
class GrowthUi {
public:
    // One take-off request per piece the hero wears, in its order.
    static void DropAllEquip(const HeroVo& hero);
    // The first hero of the list that wears something, else nullptr.
    static const HeroVo* FirstWithEquip(const std::vector<HeroVo*>& heros);
    static std::string EquipQuestion(const HeroVo& hero);
};
