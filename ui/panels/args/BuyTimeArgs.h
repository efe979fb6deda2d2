#pragma once
#include <functional>

#include "ui/panels/PANEL_ID.h"

// What the buy-attempts dialog (1118) is opened with: the unit price, the most attempts, and
// what to do with the count the player confirms.
struct BuyTimeArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BuyTimePanel;
    int price = 0;
    int maxCount = 0;
    std::function<void(int count)> onBuy{};
};
