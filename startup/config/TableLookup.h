#pragma once
#include <cstddef>
#include <vector>

// The lookup shapes of the table pools, as scans in file order. A result of nullptr is "none".
class TableLookup {
public:
    template <class Rows, class Pred>
    static const typename Rows::value_type* FirstMatch(const Rows& rows, Pred&& match) {
        for (const auto& row : rows)
            if (match(row)) return &row;
        return nullptr;
    }

    // The table's last row when nothing matches; none only for an empty table.
    template <class Rows, class Pred>
    static const typename Rows::value_type* FirstMatchOrLastRow(const Rows& rows, Pred&& match) {
        if (auto* row = FirstMatch(rows, match)) return row;
        return rows.empty() ? nullptr : &rows.back();
    }

    // A field of the first matching row, or the stated value when nothing matches.
    template <class Rows, class Pred, class Field, class V>
    static auto FirstMatchOrValue(const Rows& rows, Pred&& match, Field&& field, V value) {
        if (auto* row = FirstMatch(rows, match)) return static_cast<V>(field(*row));
        return value;
    }

    template <class Rows, class Pred>
    static const typename Rows::value_type* LastMatch(const Rows& rows, Pred&& match) {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (match(*it)) return &*it;
        return nullptr;
    }

    // The first row whose inclusive range [start, end] holds x.
    template <class Rows, class Start, class End, class X>
    static const typename Rows::value_type* RangeMatch(const Rows& rows, Start&& start, End&& end, X x) {
        return FirstMatch(rows, [&](const auto& row) { return start(row) <= x && x <= end(row); });
    }

    template <class Rows, class Pred>
    static std::vector<const typename Rows::value_type*> AllMatches(const Rows& rows, Pred&& match) {
        std::vector<const typename Rows::value_type*> out;
        for (const auto& row : rows)
            if (match(row)) out.push_back(&row);
        return out;
    }

    // No key; none for an empty table.
    template <class Rows>
    static const typename Rows::value_type* FirstRow(const Rows& rows) {
        return rows.empty() ? nullptr : &rows.front();
    }
};
