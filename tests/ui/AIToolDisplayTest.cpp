/*
 * Pins the display strings, sprite names, colours and month arithmetic of AITool's static helpers,
 * comparing each result with a literal or with another lookup. The text and lookup checks need no
 * setup; the month test sets the server time in a DataPool, and the timing test captures the log.
 */
#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "support/LogCapture.h"
#include "ui/text/AITool.h"

#include <chrono>

TEST(AIToolDisplay, NumberTexts) {
    struct Zip {
        int64_t num;
        const char* text;
    };
    // From 100000 on the number is cut to whole 万, from 100000000 on to whole 亿. The rest is
    // dropped, not rounded: 99999999 / 10000 gives 9999, and -12345 gives -1 because the cut goes
    // toward zero.
    for (const auto& c : {Zip{99999, "99999"}, Zip{100000, "10万"}, Zip{99999999, "9999万"}, Zip{100000000, "1亿"},
                          Zip{-12345, "-1万"}, Zip{5000000000, "50亿"}}) {
        EXPECT_EQ(AITool::ZipNumber(c.num), c.text) << c.num;
    }
    EXPECT_EQ(AITool::ZipNumber(int32_t(100000)), "10万");
    EXPECT_EQ(AITool::SplitNumber(0), "0");
    EXPECT_EQ(AITool::SplitNumber(987), "987");
    EXPECT_EQ(AITool::SplitNumber(1000), "1,000");
    EXPECT_EQ(AITool::SplitNumber(7654321), "7,654,321");
    EXPECT_EQ(AITool::SplitNumber(9876543210), "9,876,543,210");
    EXPECT_EQ(AITool::SetNumTo2Lenth(7), "07");
    EXPECT_EQ(AITool::SetNumTo2Lenth(12), "12");
    EXPECT_EQ(AITool::SetNumTo2Lenth(-5), "-5");
}

TEST(AIToolDisplay, NamesFramesAndColours) {
    EXPECT_EQ(AITool::GetMapName(0), "未知地区");
    EXPECT_EQ(AITool::GetMapName(26), "未知地区");
    EXPECT_EQ(AITool::GetMapName(4), "希 望 城");
    EXPECT_EQ(AITool::GetMapName(25), "血狮王庭");
    // Index 7 shares the frame of index 0, while index 8 has none and gives an empty name.
    EXPECT_EQ(AITool::GetColorBg(7), AITool::GetColorBg(0));
    EXPECT_EQ(AITool::GetColorBg(8), "");
    StaticEquipVo set;
    set.taozhuangId = 3;
    set.color = 4;
    EXPECT_EQ(AITool::GetEquipColorBg(set), "");
    set.color = 6;
    EXPECT_EQ(AITool::GetEquipColorBg(set), "img_public_wpkhongtz");
    set.taozhuangId = 0;
    EXPECT_EQ(AITool::GetEquipColorBg(set), "img_public_wpkhong");
    EXPECT_EQ(AITool::GetHeroNameColor(6), AITool::GetHeroNameColor(8));
    EXPECT_EQ(AITool::GetRareColor(0), plat::Color(0, 0, 0, 1));
    EXPECT_EQ(AITool::GetHeroTypeIcon(4), "quanneng");
    EXPECT_EQ(AITool::GetHeroTypeIcon(5), "");
}

TEST(AIToolDisplay, Day1TickIsTheLastDayOfThePreviousMonth) {
    using namespace std::chrono;
    // Turns a Beijing wall-clock time into UTC milliseconds by taking off eight hours: 10:20:30
    // becomes 02:20:30 UTC.
    auto beijing = [](int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
        const sys_days date = year{y} / month{m} / std::chrono::day{d};
        return (duration_cast<seconds>(date.time_since_epoch()).count() + h * 3600 + mi * 60 + s - 8 * 3600) * 1000;
    };
    DataPool pool;
    pool.serverTime = beijing(2024, 3, 15, 10, 20, 30);
    pool.startServerTime = DataPool::RealMilliseconds();
    EXPECT_EQ(AITool::GetDay1Tick(0, 8), beijing(2024, 2, 29));
    EXPECT_EQ(AITool::GetDay1Tick(1, 8), beijing(2024, 3, 31));
    // Jan 31 + 1 month clamps to Feb 29 before stepping back.
    pool.serverTime = beijing(2024, 1, 31, 23);
    pool.startServerTime = DataPool::RealMilliseconds();
    // Without the clamp the date would overflow into March and the result would be Feb 29.
    EXPECT_EQ(AITool::GetDay1Tick(1, 8), beijing(2024, 1, 31));
}

TEST(AIToolDisplay, CostTimeLogsTheTag) {
    testsupport::LogCapture log;
    bool ran = false;
    AITool::LogCallBackCostTime([&] { ran = true; }, "load");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains("load : "));
}
