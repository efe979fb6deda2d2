/*
 * Answers race names, icons and backgrounds, passing names and backgrounds on to HeroZhongZu.
 */
#include "hero/info/ZhenYingDefine.h"

#include "hero/info/HeroZhongZu.h"

std::string ZhenYingDefine::GetZhongZuName(int race) { return HeroZhongZu::GetZhongZuName(race); }

std::string ZhenYingDefine::GetZhongZuIcon(int race) {
    // The order must match the race constants, as race is the index.
    static const char* icons[] = {"renzu", "shouzu", "tianshizu", "emozu", "wanglingzu", "longzu", "jinglingzu", "xiyizu"};
    return std::string("PicRes/zhongzufenlei/") + (race >= RenZu && race <= XiYiZu ? icons[race] : icons[RenZu]);
}

std::string ZhenYingDefine::GetZhongZuBg(int race) { return HeroZhongZu::GetZhongZuBg(race); }
