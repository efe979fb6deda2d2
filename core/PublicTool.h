#pragma once
#include <string>
#include <string_view>

// Number and text helpers shared by every screen.
class PublicTool {
public:
    // A short text with 万 or 亿, computed in single precision as the screens always showed it.
    static std::string NumToString(int num);
    // True when any UTF-16 code unit is 128 or above.
    static bool IsChina(std::string_view utf8);
    // Display width: 1 per UTF-16 unit below 128, 2 per other unit.
    static int StringByteLength(std::string_view utf8);
};
