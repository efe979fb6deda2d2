#pragma once
#include "ui/rewards/BattleResultBar.h"

// The four-icon row of the full reward panel: the same row at a pitch of 110.
class BattleFourResultBar : public BattleResultBar {
public:
    PLAT_COMPONENT(BattleFourResultBar)
    BattleFourResultBar() { width = 110; }
};
