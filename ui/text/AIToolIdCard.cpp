/*
 * Checks whether a string has the form of a Chinese identity card number of 18 or 15 characters.
 * CheckIDCard picks the check by length, and each check tests the length again because its fixed
 * offsets depend on it. Both go through digits, province code and birth date, and the 18-character
 * form ends with a check character. No state is kept, and a pass speaks for the form only, not for
 * the number having been issued.
 */
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "ui/text/AITool.h"

namespace {

bool IsProvince(std::string_view code) {
    static constexpr std::array<std::string_view, 35> kCodes = {
        "11", "22", "35", "44", "53", "12", "23", "36", "45", "54", "13", "31", "37", "46", "61", "14", "32", "41",
        "50", "62", "15", "33", "42", "51", "63", "21", "34", "43", "52", "64", "65", "71", "81", "82", "91"};
    for (std::string_view c : kCodes)
        if (c == code) return true;
    return false;
}

// Only plain decimal digits: from_chars alone would also take a leading minus sign.
bool ReadInt(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // Digits beyond the int64 range make from_chars report an error, so too long a text fails and
    // does not wrap.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ValidDate(int64_t y, int64_t m, int64_t d) {
    // The month is tested first because it indexes kDays below.
    if (m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

} // namespace

bool AITool::CheckIDCard(const std::string& idNumber) {
    if (idNumber.size() == 18) return CheckIDCard18(idNumber);
    if (idNumber.size() == 15) return CheckIDCard15(idNumber);
    return false;
}

bool AITool::CheckIDCard18(const std::string& id) {
    if (id.size() != 18) return false;
    int64_t head = 0;
    // The bound is the smallest 17-digit number, so a leading zero is rejected.
    if (!ReadInt(std::string_view(id).substr(0, 17), head) || head < 10000000000000000LL) return false;
    // Every x is replaced, but only the last position can still hold one, since the first 17
    // characters have just been read as digits.
    std::string zeroed = id;
    for (char& c : zeroed)
        if (c == 'x' || c == 'X') c = '0';
    int64_t whole = 0;
    if (!ReadInt(zeroed, whole)) return false;
    if (!IsProvince(std::string_view(id).substr(0, 2))) return false;
    int64_t y = 0, m = 0, d = 0;
    if (!ReadInt(std::string_view(id).substr(6, 4), y) || !ReadInt(std::string_view(id).substr(10, 2), m) ||
        !ReadInt(std::string_view(id).substr(12, 2), d) || !ValidDate(y, m, d))
        return false;
    static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (id[i] - '0') * kWeights[i];
    // The weighted digit sum modulo 11 selects the expected character: a sum of 200 leaves 2,
    // which asks for x. Lowering the case lets X match as well.
    return std::tolower(static_cast<unsigned char>(id[17])) == kCheck[sum % 11];
}

bool AITool::CheckIDCard15(const std::string& id) {
    if (id.size() != 15) return false;
    int64_t whole = 0;
    if (!ReadInt(id, whole) || whole < 100000000000000LL) return false;
    if (!IsProvince(std::string_view(id).substr(0, 2))) return false;
    int64_t y = 0, m = 0, d = 0;
    // The results of these reads can be ignored because the whole string has already been read as
    // digits.
    ReadInt(std::string_view(id).substr(6, 2), y);
    ReadInt(std::string_view(id).substr(8, 2), m);
    ReadInt(std::string_view(id).substr(10, 2), d);
    // The short form has a two-digit year, taken as 19xx: 85 means 1985.
    return ValidDate(1900 + y, m, d);
}
