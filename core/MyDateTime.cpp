#include "core/MyDateTime.h"

#include <limits>
#include <string>

#include "platform/runtime/Log.h"

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeap(int y) { return (y % 400 == 0) || (y % 4 == 0 && y % 100 != 0); }

// Proleptic Gregorian date of a day count since 1970-01-01.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    if (m <= 2) ++y;
}

} // namespace

MyDateTime::MyDateTime(int64_t seconds, int tz) : timeZone(tz) { UpdateTime(seconds); }

void MyDateTime::UpdateTime(int64_t seconds) {
    const int64_t shifted = seconds + int64_t(timeZone) * 3600;
    const int64_t days = FloorDiv(shifted, 86400);
    const int64_t rem = shifted - days * 86400;
    int64_t y;
    CivilFromDays(days, y, _month, _day);
    _year = int(y);
    _hour = int(rem / 3600);
    _minute = int(rem % 3600 / 60);
    _seconds = int(rem % 60);
    if (seconds < 86400) {
        _totalDay = 0;
    } else {
        // Computed in single precision on purpose: the day counts that screens compare were
        // always made this way, so present-day values are whole UTC days since the epoch + 1.
        const int64_t h = seconds / 3600;
        const float x = float(h);
        const float yv = x - 0.01f;
        const float z = yv / 24.0f;
        // Beyond some 5.8 million years the count has no int: the largest stands for it, as a
        // float of that size would not convert at all.
        if (z >= 2147483648.0f) { // 2^31
            plat::Log::Error("MyDateTime: " + std::to_string(seconds) + " s is beyond the day count; the last day is taken");
            _totalDay = std::numeric_limits<int>::max();
        } else {
            _totalDay = int(z) + 1;
        }
    }
}

int MyDateTime::dayOfWeek() const {
    int m = _month, y = _year;
    const int d = _day;
    if (m == 1 || m == 2) {
        m += 12;
        y -= 1;
    }
    const int w = (d + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return (w >= 0 && w <= 6) ? w + 1 : 0;
}

int MyDateTime::GetMonthDayByYear(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

int MyDateTime::GetDayByYear(int year) { return IsLeap(year) ? 366 : 365; }
