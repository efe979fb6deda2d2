/*
 * Turns the text cells of a table row into numbers, texts and lists, and reports what does not fit
 * by throwing TableCellError with the column. CellParts walks the parts of one cell, and its
 * numeric readers share IntOf and FloatOf with the whole-cell decoders.
 */
#include "startup/config/TableCells.h"

#include "startup/config/AttributeVo.h"

namespace {
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
} // namespace

// Cuts the text before the next separator off rest_. The cell 3|4 gives 3, then 4, and a third
// call throws; a trailing separator, as in 3|, still yields an empty last part.
std::string_view CellParts::Next() {
    if (done_) TableCells::Fail(column_, "missing part after the last \"" + std::string(1, sep_) + "\"");
    size_t end = rest_.find(sep_);
    std::string_view part;
    if (end == std::string_view::npos) {
        part = rest_;
        // A flag marks the end because an empty rest_ may still be a part to hand out.
        done_ = true;
    } else {
        part = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
    }
    return part;
}

int32_t CellParts::NextInt() { return TableCells::IntOf(Next(), column_); }
float CellParts::NextFloat() { return TableCells::FloatOf(Next(), column_); }

void TableCells::Fail(size_t col, const std::string& why) { throw TableCellError(col, why); }

void TableCells::FailMissing(size_t col) const {
    Fail(col, "missing cell (the row has " + std::to_string(count_) + " cells)");
}

void TableCells::FailNotInt(std::string_view s, size_t col) { Fail(col, "not an int: " + Quoted(s)); }

float TableCells::FloatOf(std::string_view s, size_t col) {
    if (auto v = TableCodec::ParseFloat(s)) return *v;
    // Fail is declared noreturn, so no return is needed after it.
    Fail(col, "not a number: " + Quoted(s));
}


int64_t TableCells::Long(size_t col) const {
    std::string_view s = At(col);
    if (auto v = TableCodec::ParseLong(s)) return *v;
    Fail(col, "not a long: " + Quoted(s));
}

float TableCells::Float(size_t col) const { return FloatOf(At(col), col); }

// Starts at 1 and adds 1 for each separator, so a#b#c counts 3 and an empty cell counts 1.
size_t TableCells::PieceCount(std::string_view s, char sep) {
    size_t n = 1;
    for (char ch : s) n += ch == sep;
    return n;
}

std::vector<int32_t> TableCells::IntListOf(std::string_view cell, char sep, size_t col) {
    std::vector<int32_t> list;
    list.reserve(PieceCount(cell, sep));
    // One bad piece throws, and the partly filled list is discarded.
    TableCodec::SplitEach(cell, sep, [&](std::string_view part) { list.push_back(IntOf(part, col)); });
    return list;
}

std::vector<std::string> TableCells::TextListOf(std::string_view cell, char sep, bool skipEmpty) {
    std::vector<std::string> list;
    list.reserve(PieceCount(cell, sep));
    TableCodec::SplitEach(cell, sep, [&](std::string_view piece) {
        if (!skipEmpty || !piece.empty()) list.emplace_back(piece);
    });
    return list;
}

std::vector<AttributeVo> TableCells::AttributeList(size_t col) const { return AttributeListOf(At(col), col); }

std::vector<AttributeVo> TableCells::AttributeListOf(std::string_view cell, size_t col) {
    std::vector<AttributeVo> list;
    // Only the whole cell counts as an empty marker; 0|0 inside a longer list is decoded like any
    // other item.
    if (cell == "0|0" || cell == "0#0") return list;
    list.reserve(PieceCount(cell, '#'));
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) {
        CellParts parts(item, '|', col);
        AttributeVo att;
        // A separate statement, so that the type is taken from the cell before the value.
        int32_t type = parts.NextInt();
        att.ParseValue(type, parts.NextFloat());
        list.push_back(att);
    });
    return list;
}
