// Filled by the sign-in's registration (account/login); a hook only while the form panels' tests stand in for the account panel: due to become direct calls.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <string>

namespace plat {
class GameObject;
}

// What the registration, guest and password panels need of the account panel and the reports,
// which live in other folders: filled at their registration; an empty slot does nothing.
struct AccountFormHooks {
    // Writes the saved account (DataPool::configVo) to its file.
    Hook<void()> saveConfig;
    // Puts a user name and password into the account panel's inputs.
    Hook<void(plat::GameObject* loginPanel, const std::string& userName, const std::string& password)>
        changeUserName;
    // Makes the account panel the login flow's current one.
    Hook<void(plat::GameObject* loginPanel)> setCurrentLogin;
    Hook<void()> adReportRegister;

    static AccountFormHooks& Get();
};
