#pragma once
#include <string>

// Fixed Chinese names of map chapters and dungeon types; language 0 is Chinese, any other
// language gives an empty text.
class LanguageTool {
public:
    static std::string GetMapName(int charpterId, int language);
    static std::string GetFuBenName(int fuBenType, int language);
    static std::string GetTeShuFuBenName(int fuBenType, int language);
};
