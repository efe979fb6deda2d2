#pragma once
#include <cstdint>
#include <functional>

#include "ui/panels/PANEL_ID.h"

// What the set catalogue (257) is opened with to pick an exchange target: the grade range it
// lists, and what to do with the template the player picks.
struct ShopTuJianArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ShopTuJianPanel;
    int min = 0;
    int max = 0;
    std::function<void(int32_t templateId)> chosen{};
};
