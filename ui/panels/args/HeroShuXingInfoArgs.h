#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class HeroVo;
struct StaticHeroVo;

// What the attribute sheet (351) is opened with, as HeroShuXingInfoPanel::Create takes it: the
// owned hero, its row, and the paradise's rise when the sheet shows it.
struct HeroShuXingInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroShuXingInfoPanel;
    std::shared_ptr<HeroVo> hero{};
    const StaticHeroVo* row = nullptr;
    bool showLeYuanAdd = false;
    float leYuanAdd = 0;
};
