#pragma once
#include "ui/panels/PANEL_ID.h"

// What the card screen (1063) is opened with: the card type it shows (0 every type).
struct YueKaArgs {
    static constexpr PANEL_ID panel = PANEL_ID::QiYuePanel;
    int type = 0;
};
