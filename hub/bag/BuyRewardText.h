#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The name and description the item dialogs show for a reward that is not an item: currencies,
// plane-war titles, furniture. A text left empty keeps what the dialog's template shows.
struct BuyRewardText {
    std::optional<std::string> name;
    std::optional<std::string> desc;

    // `missingRow` is set when the reward names a furniture row that does not exist.
    static BuyRewardText Of(int32_t type, int32_t id, bool* missingRow = nullptr);
};
