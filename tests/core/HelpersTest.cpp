/*
 * Pins the results of small helpers for dates, time and number texts, text width and fixed names,
 * and the behaviour of an ordered dictionary and a task list. Many table rows sit on either side
 * of a boundary, and some expected values depend on single-precision rounding, so the same sum
 * done in double can fail here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/LanguageTool.h"
#include "core/MyDateTime.h"
#include "core/MyDictionary.h"
#include "core/PublicTool.h"
#include "core/TaskModel.h"
#include "core/Tools.h"

TEST(MyDateTime, TotalDayInSinglePrecision) {
    // The zone passed is 8, yet 86399 still counts as day 0: the count goes by the raw seconds.
    // Local time would have passed midnight at 57600.
    const struct { int64_t seconds; int totalDay; } cases[] = {
        {86399, 0}, {86400, 1}, {89999, 1}, {90000, 2}, {172800, 2}, {176400, 3},
        // Present day: the last second of a UTC day and the first of the next differ by one.
        {1700006399, 19676}, {1700006400, 19677},
    };
    for (auto c : cases) EXPECT_EQ(MyDateTime(c.seconds, 8)._totalDay, c.totalDay) << c.seconds;
}

// A clock past the last day an int can count (the fuzzer's stored 922337203654775807 ms) takes
// that last day instead of converting an out-of-range float.
TEST(MyDateTime, DayCountPastAnIntIsTheLastDay) {
    const int64_t cases[] = {922337203654775, MyDateTime::kLastDaySeconds + 86400, INT64_MAX / 1000};
    for (int64_t seconds : cases) EXPECT_EQ(MyDateTime(seconds, 8)._totalDay, INT32_MAX) << seconds;
}

TEST(MyDateTime, BreakdownOffsetsAndWeekdays) {
    MyDateTime epoch8(0, 8);
    EXPECT_EQ(epoch8.Year(), 1970);
    EXPECT_EQ(epoch8.Hour(), 8);
    EXPECT_EQ(epoch8._totalDay, 0);
    EXPECT_EQ(MyDateTime(0, 0).Hour(), 0);

    const int64_t t = 1699979400; // 2023-11-14 16:30 UTC
    // Eight hours ahead, 16:30 becomes 00:30 of the next day, so day and hour both change.
    MyDateTime cn(t, 8), utc(t, 0);
    EXPECT_EQ(cn.Day(), 15);
    EXPECT_EQ(cn.Hour(), 0);
    EXPECT_EQ(utc.Day(), 14);
    EXPECT_EQ(utc.Hour(), 16);

    // Sunday counts as 7, not 0: 2024-03-03 was a Sunday.
    const struct { int64_t seconds; int dow; } days[] = {
        {1704067200, 1}, // 2024-01-01
        {1709424000, 7}, // 2024-03-03
        {951782400, 2},  // 2000-02-29
    };
    for (auto d : days) EXPECT_EQ(MyDateTime(d.seconds, 0).dayOfWeek(), d.dow) << d.seconds;

    EXPECT_EQ(MyDateTime::GetMonthDayByYear(2000, 2), 29);
    EXPECT_EQ(MyDateTime::GetMonthDayByYear(2024, 2), 29);
    EXPECT_EQ(MyDateTime::GetMonthDayByYear(1900, 2), 28);
    EXPECT_EQ(MyDateTime::GetMonthDayByYear(2023, 13), 0);
    EXPECT_EQ(MyDateTime::GetMonthDayByYear(2023, 0), 0);
    EXPECT_EQ(MyDateTime::GetDayByYear(2000), 366);

    MyDateTime june(1686787200, 0); // 2023-06-15
    // The day is stored without a check against the month: 31 stays in June and does not roll over
    // to 1 July.
    june.SetDay(31);
    EXPECT_EQ(june.Month(), 6);
    EXPECT_EQ(june.Day(), 31);
}

TEST(Tools, TimeTexts) {
    const struct { int cd; const char* text; } cases[] = {
        {0, "0:00"}, {59, "0:59"}, {65, "1:05"}, {3599, "59:59"}, {3600, "01:00:00"},
        {36000, "10:00:00"}, {86399, "23:59:59"}, {86400, "1天0:00:00"}, {90061, "1天1:01:01"},
    };
    // Hours are padded to two digits while there is no day part: 3600 gives 01:00:00, but 90061 =
    // 86400 + 3600 + 60 + 1 gives 1天1:01:01.
    for (auto c : cases) EXPECT_EQ(Tools::GetTimeString(c.cd), c.text) << c.cd;
    EXPECT_EQ(Tools::SecondsToString(0), "1970年1月1日 8:0:0");
    EXPECT_EQ(Tools::GetHour(0), 8);
}

TEST(PublicTool, NumToStringInSinglePrecision) {
    // Digits are cut, not rounded: 15678 gives 1.5. Floats just below 100000000 are 8 apart, so
    // 99999995 becomes 99999992 and stays under the next unit, while 99999996 lies halfway and
    // rounds to 100000000.
    const struct { int num; const char* text; } cases[] = {
        {-5, "-5"}, {9999, "9999"}, {10000, "1万"}, {10001, "1.0万"}, {15678, "1.5万"}, {19999, "1.9万"},
        {2345678, "234.5万"}, {23456789, "2345万"}, {99999995, "9999万"}, {99999996, "1亿"},
        {99999999, "1亿"}, {2147483647, "21.4亿"},
    };
    for (auto c : cases) EXPECT_EQ(PublicTool::NumToString(c.num), c.text) << c.num;
}

TEST(PublicTool, TextWidth) {
    EXPECT_FALSE(PublicTool::IsChina("abc"));
    EXPECT_EQ(PublicTool::StringByteLength("abc"), 3);
    EXPECT_TRUE(PublicTool::IsChina("中文1"));
    // Each Chinese character counts as 2 and the digit as 1: 2 + 2 + 1 = 5, not the 7 bytes of
    // UTF-8.
    EXPECT_EQ(PublicTool::StringByteLength("中文1"), 5);
}

TEST(LanguageTool, FixedNames) {
    EXPECT_EQ(LanguageTool::GetMapName(4, 0), "希 望 城");
    EXPECT_EQ(LanguageTool::GetMapName(25, 0), "血狮王庭");
    EXPECT_EQ(LanguageTool::GetMapName(26, 0), "未知地区");
    EXPECT_EQ(LanguageTool::GetMapName(1, 1), "");
    EXPECT_EQ(LanguageTool::GetFuBenName(6, 0), "血精副本");
    EXPECT_EQ(LanguageTool::GetFuBenName(7, 0), "");
    EXPECT_EQ(LanguageTool::GetTeShuFuBenName(3, 0), "恶魔副本");
}

TEST(MyDictionary, SetKeepsPositionAndGetDefaults) {
    MyDictionary<int, std::string> d;
    d.Set(3, "a");
    d.Set(1, "b");
    d.Set(3, "c");
    EXPECT_EQ(d.key, (std::vector<int>{3, 1}));
    EXPECT_EQ(d.Get(3), "c");
    EXPECT_EQ(d.Get(9), "");
}

TEST(TaskModel, ReadsTasksInOrderAndSkipsMalformedEntries) {
    TaskModel m;
    // The bare 7 is no object and gives no cell, whereas a times of the wrong type falls back to
    // 0, so three entries make two cells.
    m.Update(nlohmann::json::parse(R"({"pd":1032,"task":[{"taskId":5,"times":2},7,{"taskId":6,"times":"x"}]})"));
    ASSERT_EQ(m.cells.size(), 2u);
    EXPECT_EQ(m.cells[0].taskId, 5);
    EXPECT_EQ(m.cells[0].complateTimes, 2);
    EXPECT_EQ(m.cells[1].taskId, 6);
    EXPECT_EQ(m.cells[1].complateTimes, 0);
    m.Update(nlohmann::json::parse(R"({"pd":1032,"task":[]})"));
    EXPECT_TRUE(m.cells.empty());
}
