/*
 * Checks how RealNameGate turns an identity number or a channel's status into an age, with -1 for
 * a number it cannot read.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "account/login/RealNameGate.h"

namespace {

// Seconds since 1970 for local noon; tm_isdst = -1 lets mktime work out daylight saving for that
// date.
int64_t LocalNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return int64_t(std::mktime(&t));
}

TEST(LoginRealName, AgeCountsTheSpanFrom1970) {
    const std::string id = "110101199003070011"; // born 7 March 1990
    EXPECT_EQ(RealNameGate::AgeFromIdCard(id, LocalNoon(2024, 3, 5)), 33);
    // The span laid from 1970 reaches the next year a day early.
    EXPECT_EQ(RealNameGate::AgeFromIdCard(id, LocalNoon(2024, 3, 6)), 34);
    // The short form has a two-digit year: 900307 is read as 7 March 1990.
    EXPECT_EQ(RealNameGate::AgeFromIdCard("110101900307001", LocalNoon(2024, 3, 8)), 34); // 15-character form
    EXPECT_EQ(RealNameGate::AgeFromIdCard("1101011990", LocalNoon(2024, 3, 8)), -1);
    EXPECT_EQ(RealNameGate::AgeFromIdCard("110101ABCD03070011", LocalNoon(2024, 3, 8)), -1);
}

TEST(LoginRealName, ChannelStatusTwoIsAChild) {
    EXPECT_EQ(RealNameGate::AgeFromSdkStatus("2"), 1);
    EXPECT_EQ(RealNameGate::AgeFromSdkStatus("1"), 18);
    EXPECT_EQ(RealNameGate::AgeFromSdkStatus("0"), 18);
}

} // namespace
