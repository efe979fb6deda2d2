#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticEnemyVo;

// What the enemy hero's details (1146) are opened with, as HeroDetailsPanel::Create takes them:
// the enemy row, and whether its attributes show.
struct HeroDetailsArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroDetailsPanel;
    const StaticEnemyVo* hero = nullptr;
    bool showShuXing = false;
};
