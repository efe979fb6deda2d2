#pragma once
#include <string>
#include <string_view>
#include <vector>

// Texts of rewards: the floating "获得..." tips of a result and plain description lines.
class GetRewardTips {
public:
    // The tips of the last fight's drops, one per merged entry; with ifShowIcon every merged entry
    // is also shown on the drop-item panel. They arrive unasked over whatever screen is up, so
    // they wait and rise where they cover none of it (UIManager::CreateRewardTips).
    static void DropItem(bool ifShowIcon);
    // The tips of what a request brought, for a given reward string: they answer the player's
    // tap and rise at once.
    static void ShowTips(std::string_view rewards, bool ifShowIcon);
    // The tip lines of a reward string, in merge order; entries without a line give none.
    static std::vector<std::string> TipLines(std::string_view rewards);
    // The description lines of a reward string, in merge order; empty for an empty text.
    static std::vector<std::string> GetItemDesc(std::string_view reward);
};
