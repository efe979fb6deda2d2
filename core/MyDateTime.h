#pragma once
#include <cstdint>

// A calendar breakdown of epoch seconds in a fixed offset of whole hours (8 for calendar days
// and schedules, 0 for durations). No device time zone or daylight saving plays any part.
class MyDateTime {
public:
    MyDateTime(int64_t seconds, int timeZone);

    // The last epoch second whose whole-day count fits an int; later ones count that last day.
    static constexpr int64_t kLastDaySeconds = int64_t(2147483647) * 86400;

    void UpdateTime(int64_t seconds);

    int Year() const { return _year; }
    int Month() const { return _month; }
    int Day() const { return _day; }
    void SetDay(int d) { _day = d; }
    int Hour() const { return _hour; }
    void SetHour(int h) { _hour = h; }

    // 1 = Monday ... 7 = Sunday.
    int dayOfWeek() const;
    static int GetMonthDayByYear(int year, int month);
    static int GetDayByYear(int year);

    int _year = 1970;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _seconds = 0;
    int _totalDay = 0;
    int timeZone = 0;
};
