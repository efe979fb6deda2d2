/*
 * Parses reward lists of the form "type|id|num#type|id|num" and sums them for display. Merge
 * splits the list at "#", reads three numbers from each piece, and adds pieces with the same type
 * and key into one entry. A hash index maps that pair to a position in the output, which keeps the
 * order of first appearance.
 */
#include "ui/rewards/RewardText.h"

#include "platform/runtime/Log.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

namespace {

// The number must fill the whole field: "12a", " 5", "+5", an empty field and a value too large
// for T all fail.
template <typename T>
bool ReadNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// The first three fields of a piece, without allocating; the count of fields up to three.
int FirstFields(std::string_view piece, std::string_view (&f)[3]) {
    // Further fields are ignored, so "5|101|2|9" reads as "5|101|2". An empty field still counts:
    // "5||2" has three and fails later as a number.
    int n = 0;
    size_t start = 0;
    while (n < 3) {
        size_t bar = piece.find('|', start);
        f[n++] = piece.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return n;
}

// Type-merged entries and id-merged entries live in one index: the type joins the key so that an
// item and a hero with the same id stay apart.
uint64_t IndexKey(int32_t type, int32_t key) {
    // The cast through uint32_t keeps a negative key from spreading into the type half: type 1
    // with key -1 becomes 0x00000001FFFFFFFF.
    return (uint64_t(uint32_t(type)) << 32) | uint32_t(key);
}

} // namespace

std::string RewardText::Entry::ToString() const {
    return std::to_string(type) + "|" + std::to_string(key) + "|" + std::to_string(total);
}

std::optional<RewardText::Piece> RewardText::ReadPiece(std::string_view piece) {
    std::string_view f[3];
    if (FirstFields(piece, f) < 3) return std::nullopt;
    Piece p;
    if (!ReadNumber(f[0], p.type) || !ReadNumber(f[1], p.id) || !ReadNumber(f[2], p.num)) return std::nullopt;
    return p;
}

// Empty pieces vanish, so "a##b#" gives a and b. The views point into the given text and are valid
// only as long as it is.
std::vector<std::string_view> RewardText::SplitList(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t hash = text.find('#', start);
        size_t end = hash == std::string_view::npos ? text.size() : hash;
        if (end > start) out.push_back(text.substr(start, end - start));
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return out;
}

bool RewardText::MergesByType(int32_t type) {
    switch (type) {
    case 1: case 2: case 3: case 4: case 10: case 14: case 16: case 18: case 19: case 25: case 26:
    case 29: case 30: case 32: case 34: case 40: case 50:
        return true;
    default:
        return false;
    }
}

std::vector<RewardText::Entry> RewardText::Merge(std::string_view text) {
    std::vector<Entry> out;
    std::unordered_map<uint64_t, size_t> index;
    index.reserve(text.size() / 16);
    for (auto piece : SplitList(text)) {
        std::string_view f[3];
        // Tested apart from the numbers so that short pieces pass silently, while malformed ones
        // reach the log.
        if (FirstFields(piece, f) < 3) continue;
        std::optional<Piece> p;
        if (Piece q; ReadNumber(f[0], q.type) && ReadNumber(f[1], q.id) && ReadNumber(f[2], q.num)) p = q;
        if (!p) {
            plat::Log::Error("RewardText: skipped malformed reward piece \"" + std::string(piece) + "\"");
            continue;
        }
        // A counter's id is dropped here: "1|0|50#1|7|30" gives both pieces key -1 and one entry
        // of 80.
        int32_t key = MergesByType(p->type) ? -p->type : p->id;
        // For a new key the stored position is that of the entry pushed next; a known key keeps
        // its old position.
        auto [it, fresh] = index.try_emplace(IndexKey(p->type, key), out.size());
        if (fresh) out.push_back(Entry{p->type, key, p->num});
        else if (__builtin_add_overflow(out[it->second].total, p->num, &out[it->second].total)) {
            // Totals beyond 64 bits stop at the limit rather than wrap into a negative count.
            out[it->second].total = p->num > 0 ? INT64_MAX : INT64_MIN;
        }
    }
    return out;
}
