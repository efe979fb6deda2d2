#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Object.h"

namespace plat {
class UISprite;
}

// The display rules every hero widget shares: name plates by quality grade,
// role sprites by role type, the race backgrounds, level and rank texts.
class HeroUi {
public:
    static constexpr int kMainRoleTemplate = 80000001;

    // "img_namebg_bai" .. "img_namebg_hong" for grades 1 to 6; empty for any other grade.
    static std::string NameBgSprite(int color);
    // The plates' role sprite: 0 "quan", 1 "gongji", 2 "fuzhu", 3 "fangyu"; empty otherwise.
    static std::string RoleSprite(int type);
    // The background picture of a race (the camp war's table, which stands above the heroes).
    static std::string ZhongZuBg(int race);
    static std::string LevelText(int level) { return "Lv." + std::to_string(level); }
    static std::string RankText(int pinjie) { return "+" + std::to_string(pinjie); }
    // Sets the sprite's name and natural size when `name` is not empty; false when it is.
    static bool SetSprite(plat::UISprite* sprite, const std::string& name);
};

namespace plat {
class GameObject;
class UILabel;
} // namespace plat
class SpineHeroView;

// What the two hero plates share: the figure kept while template and skin stay, the stars, the
// name beside the grade letter.
class HeroPlate {
public:
    // Keeps `view` when it shows (templateId, pifuId); otherwise replaces it by a new figure
    // under `parent` at depth renderQ. Returns the figure (none when it did not load).
    static SpineHeroView* EnsureFigure(plat::Ref<SpineHeroView>& view, plat::GameObject* parent, int templateId,
                                       int pifuId, int renderQ);
    static void ShowStars(const std::vector<plat::Ref<plat::GameObject>>& stars, int star);
    // The name's left edge after the grade letter: x = letter x + half its width.
    static void PlaceName(plat::UILabel* name, const plat::UISprite* letter);
};
