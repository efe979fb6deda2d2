/*
 * Parses reward strings into merged entries for display, or rewrites them with doubled counts.
 * Both functions split on "#" and then on "|", and skip an unreadable entry without giving up the
 * others.
 */
#include "pvp/arena/model/JjcRewards.h"

#include <charconv>

#include "platform/runtime/Log.h"
#include "platform/text/Split.h"

namespace {

bool Number(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be one number in range: "12a", an empty part and an overflowing value
    // all fail.
    return ec == std::errc() && p == end;
}

bool IsCurrency(int32_t type) {
    return type == 1 || type == 2 || type == 3 || type == 4 || type == 10 || type == 16;
}

} // namespace

std::vector<JjcRewards::Entry> JjcRewards::Merge(const std::string& drops) {
    std::vector<Entry> out;
    for (const std::string& entry : plat::Split(drops, "#")) {
        const std::vector<std::string> parts = plat::Split(entry, "|");
        // This also drops, without a log line, the empty piece a closing "#" can leave.
        if (parts.size() < 3) continue;
        Entry e;
        int32_t id = 0, count = 0;
        if (!Number(parts[0], e.type) || !Number(parts[1], id) || !Number(parts[2], count)) {
            plat::Log::Error("Arena reward: an entry that does not read skipped: " + entry);
            continue;
        }
        if (e.type == 14) continue;
        e.count = count;
        // Currencies are keyed by negated type, whatever their id, so they cannot meet a positive
        // item id. "1|0|100#1|7|50" becomes one entry with key -1 and count 150.
        e.key = IsCurrency(e.type) ? -e.type : id;
        bool merged = false;
        for (Entry& seen : out)
            if (seen.key == e.key) {
                seen.count += e.count;
                merged = true;
                break;
            }
        if (!merged) out.push_back(e);
    }
    return out;
}

std::string JjcRewards::Doubled(const std::string& drops) {
    std::string out;
    for (const std::string& entry : plat::Split(drops, "#")) {
        // Empty pieces are passed over first, so a closing "#" is not logged as a bad entry.
        if (entry.empty()) continue;
        const std::vector<std::string> parts = plat::Split(entry, "|");
        int32_t count = 0;
        if (parts.size() < 3 || !Number(parts[2], count)) {
            plat::Log::Error("Arena reward: an entry that does not read left out of the doubled box: " + entry);
            continue;
        }
        // Type and id are copied as text and only the count is read: "1|0|100" becomes "1|0|200#".
        // Doubling in 64 bits keeps a large count from wrapping.
        out += parts[0] + "|" + parts[1] + "|" + std::to_string(int64_t(count) * 2) + "#";
    }
    return out;
}
