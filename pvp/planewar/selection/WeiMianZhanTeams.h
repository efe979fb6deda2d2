#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/MyDictionary.h"

namespace plat {
class GameObject;
}
class HeroVo;
class WeiMianZhanRoleVo;
class WeiMianZhanTiaoZhanCellIcon;

// The working copy of the player's three teams as the challenge screens edit it, and the
// opponent's teams they show beside it.
class WeiMianZhanTeams {
public:
    using Slots = MyDictionary<int, std::shared_ptr<HeroVo>>;
    static constexpr int kSlots = 6;
    static constexpr float kHeroReach = 60;

    // Fresh records of the model's signed teams into the three slot maps.
    static void Rebuild();
    static Slots* Team(int k);
    // The slot maps' own handle of this record, or none.
    static std::shared_ptr<HeroVo> Find(const HeroVo* hero);
    // Opponent heroes of team k (1 to 3) with index -1: shown, never dragged.
    static std::vector<std::unique_ptr<HeroVo>> Enemy(const WeiMianZhanRoleVo& role, int k);
    // The heroes at (team a, slot i) and (team b, slot j) change places.
    static void Swap(int a, int i, int b, int j);
    // A hero picked from the list goes to (team, slot); where it stood, the slot's former hero
    // goes. False when the pick is not one of the teams' heroes.
    static bool Pick(const HeroVo* picked, int team, int slot);
    // Request 302 with the template ids of the working teams in slot order.
    static void SendBuZhen();
    // The team (1 to 3) holding this very record, else 0.
    static int TeamOf(const HeroVo* hero);
    // An animated hero view in `holder`, dressed in its awakened skin when it has one.
    static void ShowHeroView(plat::GameObject* holder, int32_t heroId, int renderQ);
    // A darkened or restored opponent icon while an own hero is dragged.
    static void SetGrey(WeiMianZhanTiaoZhanCellIcon* icon, bool grey);
};
