#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splitting and merging of reward strings for display, shared by the tips, the reward panels and
// the item descriptions so that all of them merge the same way.
class RewardText {
public:
    // One merged entry. `key` is −type for the types counted as one currency, else the id.
    struct Entry {
        int32_t type = 0;
        int32_t key = 0;
        int64_t total = 0;
        // "type|key|total", as the icon reads it.
        std::string ToString() const;
    };

    // Splits at "|" into type, id and count; with `allowTwoFields` a "type|num" piece reads its
    // second field as both id and count. Nothing when a field is not a fitting number.
    struct Piece {
        int32_t type = 0;
        int32_t id = 0;
        int64_t num = 0;
    };
    static std::optional<Piece> ReadPiece(std::string_view piece);

    // The non-empty pieces of a list, in order.
    static std::vector<std::string_view> SplitList(std::string_view text);

    // True for the types whose pieces all merge into one entry (gold, diamonds, ...).
    static bool MergesByType(int32_t type);

    // Merges a reward list: short pieces are skipped, pieces with a field that is not a fitting
    // number are logged and skipped. Entries keep the order their keys first appear in.
    static std::vector<Entry> Merge(std::string_view text);
};
