#pragma once
#include <string>

// What the reward preview (1011) is opened with: the reward string it lists.
struct BoxInfoArgs {
    std::string drops{};
};
