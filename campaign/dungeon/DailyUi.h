#pragma once
#include <string>

// What the dungeon and boss screens do around their requests: the reports of a fight's start
// and of bought attempts, and the reward entry a row shows.
class DailyUi {
public:
    // The battle label, the analytics quest start and the channel's quest report.
    static void QuestStart(const std::string& label, const std::string& name, const std::string& param1);
    // n attempts bought at 50 diamonds each.
    static void ReportPurchase(const std::string& tradeType, int n);
    // The first entry of a reward string; with `expBonus` a role-experience entry (type 14)
    // grows by the returning player's bonus.
    static std::string FirstDrop(const std::string& drops, bool expBonus);
};
