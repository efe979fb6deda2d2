#pragma once
#include <memory>

class HeroVo;

// What the skin panel (357) is opened with: the hero to dress.
struct HeroSkinArgs {
    std::shared_ptr<HeroVo> hero{};
};
