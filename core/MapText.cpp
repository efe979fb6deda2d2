/*
 * Reads a grid header from text and converts world coordinates for it. Parse splits the text,
 * checks the four numbers in order and then the cell count, and stops at the first problem with
 * one log line. The conversions need no parsed map; they test the range before each cast, because
 * casting a float that the integer type cannot hold is undefined.
 */
#include "core/MapText.h"

#include "platform/runtime/Log.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {
std::optional<int> ParseInt(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Overflow sets ec, and a leftover character as in "12a" leaves end short of the text's end;
    // both give nothing.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
} // namespace

std::optional<MapText> MapText::Parse(std::string_view text, const char* reader) {
    auto fail = [reader](const std::string& why) -> std::optional<MapText> {
        plat::Log::Error(std::string(reader) + ": bad map text: " + why);
        return std::nullopt;
    };
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t hash = text.find('#', start);
        size_t end = hash == std::string_view::npos ? text.size() : hash;
        // Empty pieces are skipped, so "#3##4" yields just "3" and "4".
        if (end > start) pieces.push_back(text.substr(start, end - start));
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    if (pieces.size() < 5) return fail(std::to_string(pieces.size()) + " pieces, 5 needed");
    static const char* names[] = {"cell count along x", "cell count along z", "cell width",
                                  "cell height"};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        auto n = ParseInt(pieces[static_cast<size_t>(i)]);
        if (!n) return fail(std::string(names[i]) + " \"" + std::string(pieces[static_cast<size_t>(i)]) + "\" is not a number");
        v[i] = *n;
    }
    // The product is formed in 64 bits. A side of 16384 leaves room for at most 1024 on the other.
    if (v[0] <= 0 || v[1] <= 0 || v[0] > kMaxSide || v[1] > kMaxSide ||
        static_cast<long long>(v[0]) * v[1] > kMaxCells) {
        return fail("grid " + std::to_string(v[0]) + "x" + std::to_string(v[1]) + " out of range");
    }
    if (v[2] <= 0 || v[3] <= 0 || v[2] > kMaxCellSize || v[3] > kMaxCellSize) {
        return fail("cell size " + std::to_string(v[2]) + "x" + std::to_string(v[3]) + " out of range");
    }
    size_t need = static_cast<size_t>(v[0]) * static_cast<size_t>(v[1]);
    if (pieces[4].size() < need) {
        return fail(std::to_string(pieces[4].size()) + " cells, " + std::to_string(need) + " needed");
    }
    MapText m;
    m.countA = v[0];
    m.countB = v[1];
    m.cellWid = v[2];
    m.cellHeight = v[3];
    // Copies the cells, so the result does not depend on the caller's text. Surplus characters are
    // cut off.
    m.cells.assign(pieces[4].substr(0, need));
    return m;
}

int MapText::CellOf(float coord, int cellSize) {
    float q = coord / static_cast<float>(cellSize);
    // Written as a negated range test so that NaN, which fails every comparison, also ends here.
    // With cell size 10, 37.5 gives 3 and -5 gives 0.
    if (!(q > -2.0e9f && q < 2.0e9f)) return -1;
    return static_cast<int>(q);
}

long long MapText::Whole(float coord) {
    // The largest grid spans 16384 * 65536 = 2^30 units, so -2^40 cannot fall inside one.
    if (!(coord > -4.0e9f && coord < 4.0e9f)) return -(1LL << 40);
    return static_cast<long long>(coord);
}
