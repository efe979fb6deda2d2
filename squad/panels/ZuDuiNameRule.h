#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The client's test of a squad name before founding or renaming (1 to 4 Chinese characters, no
// banned word, 100 blood essence), and of a notice (at most 200 characters, no banned word).
struct ZuDuiNameRule {
    static constexpr size_t kMaxName = 4;
    static constexpr size_t kMaxNotice = 200;
    static constexpr int64_t kCost = 100;
    // The tip of the first rule the name breaks; empty when it passes.
    static std::string CheckName(std::string_view name, int64_t xuejing);
    static std::string CheckNotice(std::string_view text);
    static bool TooLong(std::string_view name);
};
