#pragma once
#include <string>

// What the guest-binding screen (1091) is opened with: the platform user id it shows as the
// account's current name.
struct VisitorLoginArgs {
    std::string platUserId{};
};
