#include "core/Tools.h"

#include "core/MyDateTime.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
} // namespace

std::string Tools::SecondsToString(int seconds) {
    const MyDateTime t(seconds, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日 " +
           std::to_string(t.Hour()) + ":" + std::to_string(t._minute) + ":" + std::to_string(t._seconds);
}

int Tools::GetHour(int seconds) { return MyDateTime(seconds, 8).Hour(); }

std::string Tools::GetTimeString(int cd) {
    const int s = cd % 60, m = (cd % 3600) / 60, h = cd / 3600;
    if (cd < 3600) return std::to_string(m) + ":" + Two(s);
    if (cd < 36000) return "0" + std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    if (cd < 86400) return std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    return std::to_string(cd / 86400) + "天" + std::to_string(h % 24) + ":" + Two(m) + ":" + Two(s);
}
