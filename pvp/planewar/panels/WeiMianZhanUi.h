#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "ui/panels/PANEL_ID.h"

namespace plat {
class GameObject;
class Widget;
}
class ShengJiSelectHero;
struct StaticHeroVo;
class HeroVo;
class WeiMianZhanModel;

// What the plane-war screens share: the model and clock, the local keys, the hero filters and
// the awakened look of a hero.
class WeiMianZhanUi {
public:
    static WeiMianZhanModel* Model();
    static const StaticHeroVo* Hero(int32_t templateId);
    // The awakened skin's head picture when the hero has an awakening row with a skin row, else
    // the hero's own.
    static std::string IconOf(const StaticHeroVo& hero);
    // The filter tabs of the selector and the catalogue: 1 all, 2..5 races 0, 1, 4, 3, 6..8 roles
    // 1, 3, 2; any other tab none.
    static bool CheckSelect(int tab, const StaticHeroVo& hero);
    // An owned hero that may enter the plane war at all.
    static bool Eligible(const HeroVo& hero);
    // Login name, server id and the word, joined without separators.
    static std::string AccountKey(const std::string& word);
    // The finals re-line-up has been looked at (login name _ server id _WeiMianZhanZhenRong_ season).
    static std::string ZhenRongKey();
    static std::string ZhenRongKey(int32_t season);
    // The bouts, the season state and the support mails, as the hub and the finals board ask.
    static void AskSeason();
    // A line-up icon's first step: the item takes the touches, not the picture inside it; its
    // rest position and every widget under it (hidden ones too) are taken.
    static void StartIcon(plat::GameObject* item, ShengJiSelectHero* picture, plat::Vec3& initPos,
                          std::vector<plat::Ref<plat::Widget>>& widgets);
    // A pressed icon draws above its neighbours.
    static void RaiseWidgets(const std::vector<plat::Ref<plat::Widget>>& widgets, int depth);
    static bool Reborn();
    static int32_t GuajiLevel();
};
