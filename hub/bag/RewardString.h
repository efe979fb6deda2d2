#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// One reward "type|id|amount" as the item dialogs read it; the amount may be left out.
struct RewardString {
    int32_t type = 0;
    int32_t id = 0;
    int64_t num = 0;

    // None when the type or id is not a whole number, or there are more than three parts.
    static std::optional<RewardString> Parse(std::string_view text);
};
