#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroStarComponent;
class RankVo;

// What every leaderboard row draws the same way: place or the not-on-board marker, portrait,
// name as plain text, level, reincarnation badge and the squad-mate mark.
namespace RankRowLook {
// The player's squad roster by role name (its last entry is not a mate and is skipped). Filled
// by the squad feature; empty until it lands.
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
} // namespace RankRowLook
