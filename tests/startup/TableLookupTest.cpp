#include <gtest/gtest.h>

#include "startup/config/TableLookup.h"

#include <deque>

namespace {
struct Band {
    int id, from, to;
};
} // namespace

// The shapes that no table of this family uses yet, on a small row list.
TEST(TableLookupTest, FirstOrLastRowAndRangeMatch) {
    std::deque<Band> rows{{1, 0, 9}, {2, 10, 19}, {3, 15, 30}};
    auto id = [](int want) { return [want](const Band& b) { return b.id == want; }; };
    EXPECT_EQ(TableLookup::FirstMatchOrLastRow(rows, id(2))->id, 2);
    EXPECT_EQ(TableLookup::FirstMatchOrLastRow(rows, id(7))->id, 3);
    EXPECT_EQ(TableLookup::FirstMatchOrLastRow(std::deque<Band>{}, id(7)), nullptr);

    auto from = [](const Band& b) { return b.from; };
    auto to = [](const Band& b) { return b.to; };
    EXPECT_EQ(TableLookup::RangeMatch(rows, from, to, 0)->id, 1);
    EXPECT_EQ(TableLookup::RangeMatch(rows, from, to, 19)->id, 2);  // inclusive, first of two that hold it
    EXPECT_EQ(TableLookup::RangeMatch(rows, from, to, 30)->id, 3);
    EXPECT_EQ(TableLookup::RangeMatch(rows, from, to, 31), nullptr);
    EXPECT_EQ(TableLookup::FirstRow(rows)->id, 1);
    EXPECT_EQ(TableLookup::FirstRow(std::deque<Band>{}), nullptr);
}
