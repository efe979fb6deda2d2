/*
 * Pins down the table format from the bottom up: how text is cut into lines and cells, how a cell
 * is parsed, and what a bad cell does to its row. RawPool and IntPool are small pools made for
 * this, so the row loop is seen without the rules of a real table. TableCodec returns an empty
 * optional for a number it cannot parse, while TableCells and CellParts throw TableCellError with
 * the column. The row loop turns such an error into one log line and goes on with the next row.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticPoolBase.h"
#include "startup/config/StaticQianDaoPool.h"
#include "startup/config/TableCells.h"
#include "startup/config/TableCodec.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

#include <cmath>
#include <optional>

namespace {

// Keeps the raw cells of each row, to see exactly what the row loop hands a row constructor.
struct RawVo {
    std::vector<std::string> cells;
    explicit RawVo(const TableCells& c) {
        // Copies the cells into strings, because they are views of text that need not live as long
        // as the row.
        for (size_t i = 0; i < c.Count(); ++i) cells.emplace_back(c.At(i));
    }
};
struct RawPool : StaticRowPool<RawVo> {};

// A row with one int cell at column 1, to see bad rows skipped.
struct IntVo {
    int32_t a, b;
    explicit IntVo(const TableCells& c) : a(c.Int(0)), b(c.Int(1)) {}
};
struct IntPool : StaticRowPool<IntVo> {};

} // namespace

TEST(TableFormat, SplitsAtCrLfSkipsHeaderAndShortLinesKeepsEmptyCells) {
    RawPool pool;
    // "1," is two characters and is skipped; "1,a" gives two cells; a lone CR inside a line goes;
    // LF alone does not end a line; quotes are plain characters.
    std::string text = "id,name\r\n1,\r\n1,a\r\n\r\n2,,x\r\n3,b\rc\r\n4,\"q,r\"\r\n5,y\nz\r\n中,\r\n";
    Fill(pool, text);
    ASSERT_EQ(pool.datapool.size(), 5u);
    EXPECT_EQ(pool.datapool[0].cells, (std::vector<std::string>{"1", "a"}));
    EXPECT_EQ(pool.datapool[1].cells, (std::vector<std::string>{"2", "", "x"}));
    EXPECT_EQ(pool.datapool[2].cells, (std::vector<std::string>{"3", "bc"}));
    EXPECT_EQ(pool.datapool[3].cells, (std::vector<std::string>{"4", "\"q", "r\""}));
    EXPECT_EQ(pool.datapool[4].cells, (std::vector<std::string>{"5", "y\nz"}));

    RawPool headerOnly;
    Fill(headerOnly, "id,name\r\n");
    EXPECT_TRUE(headerOnly.datapool.empty());
}

TEST(TableFormat, BadCellSkipsOnlyItsRowAndNamesTableLineAndColumn) {
    testsupport::LogCapture log;
    IntPool pool;
    Fill(pool, CrLfTable({"1,10", "2,x", "3,", "4", "5,50"}), "Config/Sample");
    ASSERT_EQ(pool.datapool.size(), 2u);
    EXPECT_EQ(pool.datapool[0].a, 1);
    EXPECT_EQ(pool.datapool[1].a, 5);
    ASSERT_EQ(log.Errors().size(), 1u);  // "3," and "4" are short lines, skipped silently
    EXPECT_NE(log.Errors()[0].find("Config/Sample: line 3, column 1"), std::string::npos) << log.Errors()[0];

    log.Clear();
    Fill(pool, CrLfTable({"6,1,2", "7"}), "Config/Sample");  // "7" alone is 1 char: skipped
    // Being four characters long, this line is not skipped as short, so its empty cell 1 is
    // reported as a bad number.
    Fill(pool, CrLfTable({"8,,9"}), "Config/Sample");
    EXPECT_TRUE(log.Contains("Config/Sample: line 2, column 1: not an int"));
    // Fills append to the pool: ids 1 and 5 from the first, then 6.
    EXPECT_EQ(pool.datapool.size(), 3u);

    log.Clear();
    Fill(pool, CrLfTable({"100"}), "Config/Sample");  // three characters, one cell: column 1 missing
    EXPECT_TRUE(log.Contains("Config/Sample: line 2, column 1: missing cell"));
}

TEST(TableCodecTest, IntLongFloatCells) {
    struct Case { const char* cell; std::optional<int32_t> i; std::optional<int64_t> l; std::optional<float> f; };
    // Spaces around a number are accepted, inside it they are not. 2147483648 is one above the int
    // limit, so it parses as a long but not as an int. Exponents and fractions are for floats
    // only, and "inf" is refused even there.
    const Case cases[] = {
        {"42", 42, 42, 42.f},
        {" -7 ", -7, -7, -7.f},
        {"+5", 5, 5, 5.f},
        {"2147483647", 2147483647, 2147483647, 2147483647.f},
        {"-2147483648", INT32_MIN, -2147483648LL, -2147483648.f},
        {"2147483648", std::nullopt, 2147483648LL, 2147483648.f},
        {"9223372036854775807", std::nullopt, INT64_MAX, 9223372036854775807.f},
        {"1.5", std::nullopt, std::nullopt, 1.5f},
        {"-.25", std::nullopt, std::nullopt, -0.25f},
        {"1e3", std::nullopt, std::nullopt, 1000.f},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"a1", std::nullopt, std::nullopt, std::nullopt},
        {"1a", std::nullopt, std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(TableCodec::ParseInt(c.cell), c.i);
        EXPECT_EQ(TableCodec::ParseLong(c.cell), c.l);
        // Exact comparison works because cell and literal round to the same float: 2147483647 has
        // no exact float, and both become 2147483648.
        EXPECT_EQ(TableCodec::ParseFloat(c.cell), c.f);
    }
}

TEST(TableCodecTest, FlagCellsAndTextMarkers) {
    struct Case { const char* cell; bool one, upperTrue, not0; };
    // The three readings differ beyond "1" and "0": Flag1 takes just "1", FlagTrue just upper-case
    // "TRUE", and FlagNot0 anything but "0", an empty cell included. A column must therefore keep
    // the reading its table was written for.
    const Case cases[] = {
        {"1", true, false, true}, {"TRUE", false, true, true}, {"true", false, false, true},
        {"0", false, false, false}, {"01", false, false, true}, {"", false, false, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> cells{c.cell};
        TableCells row(cells);
        EXPECT_EQ(row.Flag1(0), c.one) << c.cell;
        EXPECT_EQ(row.FlagTrue(0), c.upperTrue) << c.cell;
        EXPECT_EQ(row.FlagNot0(0), c.not0) << c.cell;
    }
    EXPECT_EQ(TableCodec::DollarToLineBreak("a$b$c"), "a\nb\nc");
    EXPECT_EQ(TableCodec::SlashNToLineBreak("a/nb"), "a\nb");
    EXPECT_EQ(TableCodec::HashToCrLf("a#b"), "a\r\nb");
    EXPECT_EQ(TableCodec::EscapedComma("1\\，2"), "1,2");
    EXPECT_EQ(TableCodec::EscapedComma("1，2"), "1，2");  // a full-width comma alone stays
}

TEST(TableCodecTest, BarCellsAndAttributeLists) {
    std::vector<std::string_view> cells{"3|1.5|x", "7", "0|0", "0#0", "5|120#5|150", "", "5|1#", "0|0#6|10"};
    TableCells row(cells);
    // Each call to Next, NextInt or NextFloat takes the following part, so the order of calls has
    // to match the order in the cell. Reading past the last part throws.
    CellParts bar = row.Bar(0);
    EXPECT_EQ(bar.NextInt(), 3);
    EXPECT_FLOAT_EQ(bar.NextFloat(), 1.5f);
    EXPECT_EQ(bar.Next(), "x");
    EXPECT_THROW(bar.Next(), TableCellError);
    CellParts single = row.Bar(1);
    // A cell without a bar still has one part.
    EXPECT_EQ(single.NextInt(), 7);
    EXPECT_THROW(single.NextInt(), TableCellError);

    // "0|0" and "0#0" as the whole cell both mean no attributes.
    EXPECT_TRUE(row.AttributeList(2).empty());
    EXPECT_TRUE(row.AttributeList(3).empty());
    auto two = row.AttributeList(4);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].attLogic, 5);
    EXPECT_EQ(two[1].attValue, 150.0);
    EXPECT_THROW(row.AttributeList(5), TableCellError);  // an empty cell is no marker here
    EXPECT_THROW(row.AttributeList(6), TableCellError);  // nor is an empty trailing item
    EXPECT_EQ(row.AttributeList(7).size(), 2u);         // the marker counts only as the whole cell
    // EXPECT_THROW does not show the exception, so the same read is repeated to check the column
    // in it. That it throws at all is already checked above.
    try {
        row.AttributeList(6);
    } catch (const TableCellError& e) {
        EXPECT_EQ(e.column, 6u);
    }
}

TEST(TableFormat, ColumnsToTheEndOfTheRow) {
    StaticQianDaoPool pool;
    // The first line is the id and 30 more cells, which gives days 1 to 30.
    Fill(pool, CrLfTable({Row({"3"}, 31), "4,a,,c"}));
    const StaticQianDaoVo* march = pool.GetStaticDataVo(3);
    ASSERT_NE(march, nullptr);
    ASSERT_EQ(march->rewards.size(), 30u);
    EXPECT_EQ(march->rewards.front().day, 1);
    EXPECT_EQ(march->rewards.back().day, 30);
    const StaticQianDaoVo* april = pool.GetStaticDataVo(4);
    ASSERT_EQ(april->rewards.size(), 3u);
    // An empty cell keeps its place as an empty reward. Were it dropped, "c" would move from day 3
    // to day 2.
    EXPECT_EQ(april->rewards[1].reward, "");
    EXPECT_EQ(april->rewards[2].day, 3);
    EXPECT_EQ(pool.GetStaticDataVo(5), nullptr);
}
