/*
 * Parses a drop text into merged entries, an experience total and a showcase reward. Parse splits
 * the text into pieces, skips those that are not numbers, and adds each remaining amount to the
 * entry with the same key. Only the first showcase match is kept.
 */
#include "battle/screens/BattleDropList.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/Log.h"

const std::array<std::string_view, 8> BattleDropList::kRewardFuBenDrop = {
    "6|10000010|1", "6|10000011|1", "6|10000012|1", "6|10000013|1",
    "6|10000014|1", "6|10000015|1", "6|10000016|1", "6|10000017|1"};

namespace {

// Keeps empty parts: "a##b" gives three, and an empty text gives one. The parts are views into the
// caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string_view::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The whole text must be a number in range; "12x", " 12" and "+12" all fail.
bool Int32(std::string_view s, int32_t& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool Merges(int32_t type, bool simple) {
    static constexpr int32_t kCommon[] = {1, 2, 3, 4, 10, 16, 18, 19, 29, 30, 32, 39, 40};
    static constexpr int32_t kSimple[] = {1, 2, 3, 4, 10, 16, 18, 19, 29, 30, 32, 50};
    if (simple) return std::find(std::begin(kSimple), std::end(kSimple), type) != std::end(kSimple);
    return std::find(std::begin(kCommon), std::end(kCommon), type) != std::end(kCommon);
}

} // namespace

std::string BattleDropList::Entry::ToString() const {
    return std::to_string(type) + "|" + std::to_string(key) + "|" + std::to_string(num);
}

BattleDropList BattleDropList::Parse(std::string_view drop, bool simple) {
    BattleDropList list;
    const std::vector<std::string_view> all = Split(drop, '#');
    auto add = [&](int32_t type, int32_t key, int64_t num) {
        // The key alone decides. Merged types use a negative key, which keeps them apart from
        // positive ids: "1|5|100#1|7|50" becomes one entry with key -1 and num 150.
        auto it = std::find_if(list.entries.begin(), list.entries.end(), [key](const Entry& e) { return e.key == key; });
        if (it != list.entries.end()) it->num += num;
        else list.entries.push_back({type, key, num});
    };
    for (std::string_view text : all) {
        const std::vector<std::string_view> f = Split(text, '|');
        if (f.size() < 3) {
            if (!text.empty()) plat::Log::Error("BattleResult: drop entry \"" + std::string(text) + "\" skipped");
            continue;
        }
        int32_t a = 0, b = 0, c = 0;
        if (!Int32(f[0], a) || !Int32(f[1], b) || !Int32(f[2], c)) {
            plat::Log::Error("BattleResult: drop entry \"" + std::string(text) + "\" is not three numbers; skipped");
            continue;
        }
        if (a == 14) {
            if (simple) {
                add(a, -14, c);
            } else {
                list.exp += c;
                // Counts the raw pieces, so empty or skipped ones count too: a trailing "#" after
                // two entries makes three, and experience is then not listed.
                if (all.size() <= 2) add(a, -14, c);
            }
        } else {
            add(a, Merges(a, simple) ? -a : b, c);
        }
        if (list.showcaseIndex < 0) {
            // Compares the whole text, amount included, so "6|10000010|2" is no match.
            auto hit = std::find(kRewardFuBenDrop.begin(), kRewardFuBenDrop.end(), text);
            if (hit != kRewardFuBenDrop.end()) {
                list.showcase = std::string(text);
                list.showcaseIndex = int(hit - kRewardFuBenDrop.begin());
            }
        }
    }
    return list;
}
