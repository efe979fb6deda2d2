#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the awakening panel (307) is opened with (JueXingPanel::Create): the hero's template and
// the owned hero's index.
struct JueXingArgs {
    static constexpr PANEL_ID panel = PANEL_ID::JueXingPanel;
    int32_t templateId = 0;
    int32_t heroIndex = 0;
};
