#pragma once
#include <cstdint>
#include <memory>

class HeroVo;

// One page of the skin carousel: a look (0 the default) for the panel's hero.
struct HeroSkinEntry {
    int32_t pifuId = 0;
    std::shared_ptr<HeroVo> heroVo;
};
