#pragma once
#include "pvp/replay/RoundResultPanel.h"

// The round popup after each camp-war battle; its close ends the viewer, whose close moves the
// match on. It raises nothing of its own.
class ZhenYingZhanResultPanel : public RoundResultPanel {
public:
    PLAT_COMPONENT(ZhenYingZhanResultPanel)
};
