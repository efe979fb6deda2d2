// Filled by hub/, herocraft/, shop/ and pvp/ at registration: the dungeons (campaign/) read red dots, event windows, rankings and the arena of the features above campaign/.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {
class GameObject;
}

// One row of a ranking answer, as the boss rankings list it.
struct DailyRankRow {
    int32_t rank = 0;
    std::string name;
    int32_t level = 0;
    int64_t damage = 0;
};

// The last ranking answer (pd 1041): the player's own rank (0: not ranked) and the rows.
struct DailyRankAnswer {
    int32_t rankId = 0;
    int32_t meRank = 0;
    std::vector<DailyRankRow> ranks;
};

// What the dungeon and boss screens read of the layers above them (event windows,
// rankings, red dots, the arena) and of the campaign progress. Those features fill the
// slots at registration; an empty slot reads as "closed", "none" or 0, so these screens work
// without them.
class DailyHooks {
public:
    struct Slots {
        // The all-daily-dungeons-open window (server ms, start and end); both 0 when unknown.
        Hook<std::pair<int64_t, int64_t>()> fubenOpenWindow;
        // A double-reward window of one system (0 daily dungeons, 1 special, 8 bosses).
        Hook<bool(int sys)> doubleSystem;
        // The returning player's experience bonus in percent.
        Hook<int()> laoquAddExp;
        // Sends a ranking request; false when no ranking fills the slot.
        Hook<bool(int rankId, int rankType)> sendRank;
        // The last ranking answer.
        Hook<DailyRankAnswer()> rankAnswer;
        // The campaign's highest opened level (the idle level when unset).
        Hook<int()> openLevel;
        // A red-dot flag of the hub by its name ("blFuBen", ...).
        Hook<bool(const std::string& flag)> redPoint;
        // Arena attacks made today.
        Hook<int()> jjcTodayAttackTimes;
    };
    static Slots hooks;

    static int GuaJiLevel();
    static int ZhuanShen();
    static bool Reborn() { return ZhuanShen() >= 1; }
    // Idle level above `level`, or any rebirth.
    static bool Passed(int level) { return GuaJiLevel() > level || Reborn(); }
    static int OpenLevel();
    static bool InFubenOpenWindow();
    static bool DoubleSystem(int sys);
    static int LaoQuAddExp();
    static bool RedPoint(const std::string& flag);
    // The buy dialog; logged when it cannot open.
    static void OpenBuyTime(int maxCount, std::function<void(int)> onBuy);
    static void SendRank(int rankId, int rankType);
    static DailyRankAnswer RankAnswer();
};
