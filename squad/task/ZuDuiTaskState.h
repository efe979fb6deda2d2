#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class HeroVo;
struct StaticHeroVo;
struct StaticZuDuiTaskVo;
struct ZuDuiTaskVo;

// The state of a bounty task and the damage previews its rows and the hero choice show.
struct ZuDuiTaskState {
    static bool Waiting(const ZuDuiTaskVo& t);
    static bool Finished(const ZuDuiTaskVo& t, int64_t now);
    // 1 finished, -1 ending later (running, or collected with its end ahead), 0 otherwise.
    static int Key(const ZuDuiTaskVo& t, int64_t now);
    // The table row of a task; none (logged once per id) when missing.
    static const StaticZuDuiTaskVo* Row(int32_t taskId);
    // The rarity bonus of one hero template: S, SS and SSS add their column.
    static int32_t RarityBonus(const StaticZuDuiTaskVo& row, int32_t color);
    // Rarity bonuses plus one type bonus per required type met; each required entry is met at
    // most once, searched from the last.
    static int32_t Bonus(const StaticZuDuiTaskVo& row, const std::vector<int32_t>& templates, std::vector<int32_t> types);
    // "hh:mm:ss" of the seconds left, the hour taken modulo a day.
    static std::string Clock(int64_t seconds);
    // The heroes that may go on a task: the hero list then the assisting heroes, of rarity 4 and
    // up, on none of the player's tasks, the main character left out.
    static std::vector<std::shared_ptr<HeroVo>> Candidates();
    // The hero table by template, built once for a rebuild that looks up many heroes.
    using HeroRows = std::unordered_map<int32_t, const StaticHeroVo*>;
    static HeroRows IndexHeroRows();
    static std::vector<std::shared_ptr<HeroVo>> Candidates(const HeroRows& rows);
    // A hero of the hero list, else an assisting one.
    static std::shared_ptr<HeroVo> GetHeroVo(int32_t index);
    static int32_t HeroColor(int32_t templateId);
    static int32_t HeroType(int32_t templateId);
};
