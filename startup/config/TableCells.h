#pragma once
#include "startup/config/TableCodec.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "startup/config/AttributeVo.h"

// A cell that breaks its column's encoding. Row constructors throw it; the row loop catches it,
// logs the table, line and column, and skips only that row.
class TableCellError : public std::runtime_error {
public:
    TableCellError(size_t column, const std::string& what) : std::runtime_error(what), column(column) {}
    size_t column;
};

// Reads part after part of one cell split at a separator ("|" of a bar cell), without copying.
class CellParts {
public:
    CellParts(std::string_view cell, char sep, size_t column) : rest_(cell), sep_(sep), column_(column) {}
    bool HasNext() const { return !done_; }
    // The next part; a missing part is a format error of the cell.
    std::string_view Next();
    int32_t NextInt();
    float NextFloat();

private:
    std::string_view rest_;
    char sep_;
    size_t column_;
    bool done_ = false;
};

// The cells of one table line, with a decoder per cell encoding. Positions are all that binds a
// column; a position past the end of the row is a missing mandatory cell.
class TableCells {
public:
    TableCells(const std::string_view* cells, size_t count) : cells_(cells), count_(count) {}
    explicit TableCells(const std::vector<std::string_view>& cells) : cells_(cells.data()), count_(cells.size()) {}

    size_t Count() const { return count_; }
    bool Has(size_t col) const { return col < count_; }
    std::string_view At(size_t col) const {
        if (col >= count_) FailMissing(col);
        return cells_[col];
    }

    int32_t Int(size_t col) const { return IntOf(At(col), col); }
    int64_t Long(size_t col) const;
    float Float(size_t col) const;
    std::string Text(size_t col) const { return std::string(At(col)); }
    bool Flag1(size_t col) const { return At(col) == "1"; }
    bool FlagTrue(size_t col) const { return At(col) == "TRUE"; }
    bool FlagNot0(size_t col) const { return At(col) != "0"; }
    // "int cell, true when the number is 1": the cell must still be a number.
    bool IntIs1(size_t col) const { return Int(col) == 1; }
    CellParts Bar(size_t col) const { return CellParts(At(col), '|', col); }
    // A bar cell of two int parts; parts after the second are not read.
    void IntPair(size_t col, int32_t& first, int32_t& second) const {
        CellParts p = Bar(col);
        first = p.NextInt();
        second = p.NextInt();
    }

    // Every piece of a cell split at sep as an int, or as text (empty pieces kept or skipped).
    static std::vector<int32_t> IntListOf(std::string_view cell, char sep, size_t col);
    static std::vector<std::string> TextListOf(std::string_view cell, char sep, bool skipEmpty);
    // How many pieces a split at sep gives, to size a list before filling it.
    static size_t PieceCount(std::string_view s, char sep);

    // Attribute list with the whole-cell empty markers "0|0" and "0#0".
    std::vector<AttributeVo> AttributeList(size_t col) const;
    static std::vector<AttributeVo> AttributeListOf(std::string_view cell, size_t col);

    // Decoders of parts and items, reporting against a column.
    static int32_t IntOf(std::string_view s, size_t col) {
        if (auto v = TableCodec::ParseInt(s)) return *v;
        FailNotInt(s, col);
    }
    static float FloatOf(std::string_view s, size_t col);
    [[noreturn]] static void Fail(size_t col, const std::string& why);
    [[noreturn]] void FailMissing(size_t col) const;
    [[noreturn]] static void FailNotInt(std::string_view s, size_t col);

private:
    const std::string_view* cells_;
    size_t count_;
};
