#pragma once
#include <memory>

class HeroVo;

// What the growth screen (354) is opened with: the hero, and the line-up system it pages
// through (HeroJinJiePanel::Create).
struct HeroJinJieArgs {
    std::shared_ptr<HeroVo> hero{};
    int sysId = 0;
};
