/*
 * Maps race and hero type numbers to texts, sprites and list tabs, and joins broken lines; it
 * holds no state.
 */
#include "hero/info/HeroZhongZu.h"

#include "startup/config/StaticHeroPool.h"

std::string HeroZhongZu::GetZhongZuName(int type) {
    static const char* names[] = {"人族盟约", "兽族帝国", "天使族", "恶魔深渊", "亡灵国度", "龙族", "精灵族", "蜥蜴族"};
    // The range test must come first, since names has only indexes 0 to 7.
    return type >= 0 && type <= 7 ? names[type] : "未知";
}

// Races 1 and 7 share a picture, as do 4 and 6; race 0 and unknown ids take the default.
std::string HeroZhongZu::GetZhongZuBg(int race) {
    switch (race) {
    case 1: case 7: return "img_cj01";
    case 2: return "img_cj03";
    case 3: return "img_cj05";
    case 4: case 6: return "img_cj04";
    case 5: return "img_cj06";
    default: return "img_cj02";
    }
}

std::string HeroZhongZu::RoleSprite(int type) {
    static const char* sprites[] = {"quan", "gongji", "fuzhu", "fangyu"};
    return type >= 0 && type <= 3 ? sprites[type] : "";
}

std::string HeroZhongZu::JoinLines(const std::string& text, const std::string& joint) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the '\n' of a "\r\n" pair, so "A\r\nB" gets one joint, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += joint;
        } else if (text[i] == '\n') {
            out += joint;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Tab numbers don't follow race or type order: tab 4 is race 4, tab 5 race 3.
bool HeroZhongZu::InTab(int tab, const StaticHeroVo& hero) {
    switch (tab) {
    case 1: return true;
    case 2: return hero.zhongzu == 0;
    case 3: return hero.zhongzu == 1;
    case 4: return hero.zhongzu == 4;
    case 5: return hero.zhongzu == 3;
    case 6: return hero.type == 1;
    case 7: return hero.type == 3;
    case 8: return hero.type == 2;
    default: return false;
    }
}
