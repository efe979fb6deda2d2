#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class HeroVo;

// What the skin panel (357) is opened with: the hero to dress.
struct HeroSkinArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroSkinPanel;
    std::shared_ptr<HeroVo> hero{};
};
