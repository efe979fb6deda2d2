/*
 * Turns 1-based ids into fixed names by indexing constant tables. Each getter tests the language
 * first, then passes its own table and fallback text to one shared lookup.
 */
#include "core/LanguageTool.h"

namespace {
const char* const kMapNames[] = {
    "血色荒野", "蛮荒山川", "淤泥沼泽", "希 望 城", "巨龙之谷", "死亡沙漠", "恶魔巢穴", "最终之地", "天 启 城",
    "神降圣地", "邪神法阵", "神恩之门", "天使之城", "圣之神座", "上古遗迹", "海拉尔河", "饿狼巢穴", "比蒙猎场",
    "鱼人礁岩", "死亡之地", "图腾平原", "翼人浮岛", "银狐森林", "金帐之径", "血狮王庭",
};
const char* const kFuBenNames[] = {"金币副本", "经验副本", "羁绊副本", "熔炼副本", "药草副本", "血精副本"};
const char* const kTeShuFuBenNames[] = {"美女副本", "亡灵副本", "恶魔副本"};

template <size_t N>
std::string Pick(const char* const (&names)[N], int id, const char* fallback) {
    // Id 1 reads entry 0 and id 25 the last map name; 0, negative and larger ids get the fallback.
    if (id >= 1 && id <= int(N)) return names[id - 1];
    return fallback;
}
} // namespace

std::string LanguageTool::GetMapName(int charpterId, int language) {
    return language != 0 ? std::string() : Pick(kMapNames, charpterId, "未知地区");
}

std::string LanguageTool::GetFuBenName(int fuBenType, int language) {
    return language != 0 ? std::string() : Pick(kFuBenNames, fuBenType, "");
}

std::string LanguageTool::GetTeShuFuBenName(int fuBenType, int language) {
    return language != 0 ? std::string() : Pick(kTeShuFuBenNames, fuBenType, "");
}
