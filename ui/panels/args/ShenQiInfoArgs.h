#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the artifact popup (1031) is opened with: the hero template whose artifact row it shows.
struct ShenQiInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ShenQiInfoPanel;
    int32_t templateId = 0;
};
