#pragma once
#include <string>

#include "ui/panels/PANEL_ID.h"

// What the guest-binding screen (1091) is opened with: the platform user id it shows as the
// account's current name.
struct VisitorLoginArgs {
    static constexpr PANEL_ID panel = PANEL_ID::VisitorLoginPanel;
    std::string platUserId{};
};
