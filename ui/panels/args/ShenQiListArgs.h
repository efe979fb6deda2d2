#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the artifact list (298) is opened with: the hero template whose artifact it turns to.
struct ShenQiListArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ShenQiListPanel;
    int32_t templateId = 0;
};
