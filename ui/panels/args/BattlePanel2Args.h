#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class BattleModel;

// What the full-screen battle panel (1003) is opened with: the record it replays, and the round
// of a best-of-three it stands for (0: none).
struct BattlePanel2Args {
    static constexpr PANEL_ID panel = PANEL_ID::BattlePanel2;
    std::shared_ptr<BattleModel> record{};
    int round = 0;
};
