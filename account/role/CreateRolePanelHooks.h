// Filled by account/ (the attribution and store reports) and campaign/ (the tutorial) at registration: the naming of a new role (account/) hands the tutorial on and reports the new role.
#pragma once

#include <string>

#include "core/Hook.h"

// Calls of the role naming into the tutorial and the reports; an empty slot does nothing.
struct CreateRolePanelHooks {
    Hook<void(int guideId)> sendGuide;
    Hook<void(const std::string& loginName, const std::string& serverId)> redovEdaReportRegister;
    Hook<void()> adReportCreateRole;
    Hook<void()> tapReportSetName;

    static CreateRolePanelHooks hooks;
};
