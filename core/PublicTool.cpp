/*
 * Shortens large numbers for display and measures text by its UTF-16 units.
 */
#include "core/PublicTool.h"

#include <cstdio>

#include "platform/text/Utf.h"

namespace {

// Up to seven significant digits, no trailing zeros, split at the decimal point.
void SplitG7(float v, std::string& intPart, std::string& fracPart) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    const std::string s = buf;
    const auto dot = s.find('.');
    intPart = s.substr(0, dot);
    fracPart = dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

} // namespace

std::string PublicTool::NumToString(int num) {
    // Negative numbers leave here too, in full.
    if (num < 10000) return std::to_string(num);
    const float w = float(num) / 10000.0f;
    std::string i, f;
    SplitG7(w, i, f);
    // Digits are cut, not rounded: 12345 gives 1.2345 and "1.2万", while 12345678 has four whole
    // digits and gives "1234万".
    if (i.size() < 5) {
        std::string out = i;
        if (!f.empty() && i.size() < 4) out += "." + f.substr(0, 1);
        return out + "万";
    }
    // 123456789 has the whole part 12345, which gives 1.2345 and "1.2亿".
    const float v = float(std::stoi(i)) / 10000.0f;
    std::string i2, f2;
    SplitG7(v, i2, f2);
    std::string out = i2;
    if (!f2.empty()) out += "." + f2.substr(0, 1);
    return out + "亿";
}

bool PublicTool::IsChina(std::string_view utf8) {
    for (char16_t u : plat::Utf::ToUtf16(utf8))
        if (u >= 128) return true;
    return false;
}

int PublicTool::StringByteLength(std::string_view utf8) {
    int n = 0;
    // A character above U+FFFF takes two units and so counts 4.
    for (char16_t u : plat::Utf::ToUtf16(utf8)) n += u < 128 ? 1 : 2;
    return n;
}
