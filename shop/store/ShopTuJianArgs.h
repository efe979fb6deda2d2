#pragma once
#include <cstdint>
#include <functional>

// What the set catalogue (257) is opened with to pick an exchange target: the grade range it
// lists, and what to do with the template the player picks.
struct ShopTuJianArgs {
    int min = 0;
    int max = 0;
    std::function<void(int32_t templateId)> chosen{};
};
