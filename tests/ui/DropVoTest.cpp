/*
 * Fixes how reward texts, pieces of type|id|count joined by "#", are read and added up.
 * DropVo::GetList is strict and fails the whole list for one bad piece, while RewardText::Merge
 * drops the bad piece and goes on. Results are turned back into text, so each case compares order,
 * ids and counts in one go.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "ui/rewards/DropVo.h"
#include "ui/rewards/RewardText.h"

#include <string>

namespace {

std::string Joined(const std::vector<RewardText::Entry>& entries) {
    std::string out;
    for (const auto& e : entries) out += (out.empty() ? "" : "#") + e.ToString();
    return out;
}

} // namespace

TEST(DropVo, GetListReadsPiecesAndSkipsEmptyOnes) {
    struct Case {
        std::string text;
        std::string expected; // pieces joined by "#"
    };
    // "0|0" counts as empty although it has two fields; other short pieces, such as "5|4000001",
    // are errors.
    for (const auto& c : {Case{"", ""}, Case{"0|0", ""}, Case{"1|0|100#", "1|0|100"},
                          Case{"1|0|100##5|4000001|2", "1|0|100#5|4000001|2"},
                          Case{"#3|0|5000000000", "3|0|5000000000"}}) {
        auto list = DropVo::GetList(c.text);
        ASSERT_TRUE(list) << c.text;
        std::string got;
        for (const auto& vo : *list) got += (got.empty() ? "" : "#") + vo.ToString();
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(DropVo, MalformedPieceFailsTheListWithAnError) {
    // In order: a missing field, an id that is no number, a count beyond 64 bits, and a type
    // beyond the signed 32-bit limit of 2147483647.
    for (std::string text : {"1|0|100#5|4000001", "1|x|3", "1|0|99999999999999999999", "3000000000|0|1"}) {
        std::string error;
        EXPECT_FALSE(DropVo::GetList(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(DropVo::Parse("3|300"));
}

TEST(DropVo, CombineCountsPiecesPerTypeAndId) {
    auto list = DropVo::GetList("8|101|1#8|102|1#8|101|3#5|101|1");
    ASSERT_TRUE(list);
    auto merged = DropVo::CombineDropVos(*list);
    ASSERT_EQ(merged.size(), 3u);
    // Pieces are counted and their own counts ignored: 8|101 appears twice, with 1 and 3, and
    // gives 2, not 4.
    EXPECT_EQ(merged[0].ToString(), "8|101|2");
    EXPECT_EQ(merged[1].ToString(), "8|102|1");
    EXPECT_EQ(merged[2].ToString(), "5|101|1");
    EXPECT_EQ(list->size(), 4u);
}

TEST(RewardText, MergeKeysCurrenciesByTypeAndTheRestByTypeAndId) {
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const auto& c : {
             // Currencies lose their id and merge by type, 100 + 50 = 150 under id -1; items keep
             // theirs, 1 + 2 = 3.
             Case{"1|0|100#1|0|50#5|4000001|1#5|4000001|2", "1|-1|150#5|4000001|3"},
             Case{"39|7|1#39|8|1", "39|7|1#39|8|1"},
             Case{"25|0|5#29|0|3", "25|-25|5#29|-29|3"},
             Case{"5|101|1#8|101|1", "5|101|1#8|101|1"},
             Case{"7|0|100#9|0|5", "7|0|100#9|0|5"},
             Case{"3|300#1|0|5", "1|-1|5"},
             Case{"1|0|9223372036854775807#1|0|1", "1|-1|9223372036854775807"},
         }) {
        EXPECT_EQ(Joined(RewardText::Merge(c.text)), c.expected) << c.text;
    }
}

TEST(RewardText, MergeLogsAndSkipsAPieceThatIsNotANumber) {
    testsupport::LogCapture log;
    // The bad piece in the middle is left out and the gold on both sides still adds up, 10 + 5 =
    // 15.
    EXPECT_EQ(Joined(RewardText::Merge("1|0|10#5|abc|1#1|0|5")), "1|-1|15");
    EXPECT_TRUE(log.Contains("5|abc|1"));
}
