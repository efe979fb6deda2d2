#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroIcon;
class HeroStarComponent;
class RankVo;
class SimpleHeroVo;

// What every leaderboard row draws the same way: place or the not-on-board marker, portrait,
// name as plain text, level, reincarnation badge and the squad-mate mark.
namespace RankRowUi {
// The player's squad roster by role name (its last entry is not a mate and is skipped). Filled
// by the squad feature at registration; empty, no mates are marked.
extern std::function<std::vector<std::string>()> squadRoster;

struct Parts {
    plat::UITexture* iconHead = nullptr;
    plat::UILabel* txtRank = nullptr;
    plat::GameObject* txtWeiShangBang = nullptr;
    plat::UILabel* txtLv = nullptr;
    plat::UILabel* txtName = nullptr;
    HeroStarComponent* heroStar = nullptr;
    plat::GameObject* objTeamMember = nullptr;
};
void Draw(const Parts& parts, const RankVo& vo);

// A line-up icon: the hero drawn without stars from a copy (the board keeps its records), or
// the empty icon; shown either way.
void DrawHeroIcon(HeroIcon* icon, const std::shared_ptr<SimpleHeroVo>& hero);
// Opens the hero information panel for the icon's hero; an empty icon or a hero the table does
// not know opens nothing.
void OpenHeroInfo(const HeroIcon& icon);
// The points and their arena tier (the last tier when none holds them): emblem and tier name,
// left as they are without an arena table.
void DrawArenaTier(plat::UITexture* emblem, plat::UILabel* name, plat::UILabel* points, int32_t jifen);
// The campaign map of a level and its level text without the chapter ("2-5-10" shows "5-10").
void DrawMap(plat::UILabel* map, plat::UILabel* level, int32_t openLevel);
} // namespace RankRowUi
