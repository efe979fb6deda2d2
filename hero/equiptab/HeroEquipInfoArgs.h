#pragma once
#include <memory>

class HeroVo;

// What the equipment overview (352) is opened with: the hero whose pieces it shows.
struct HeroEquipInfoArgs {
    std::shared_ptr<HeroVo> hero{};
};
