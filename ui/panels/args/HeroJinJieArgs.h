#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class HeroVo;

// What the growth screen (354) is opened with: the hero, and the line-up system it pages
// through (HeroJinJiePanel::Create).
struct HeroJinJieArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroJinJiePanel;
    std::shared_ptr<HeroVo> hero{};
    int sysId = 0;
};
