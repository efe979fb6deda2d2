#pragma once
#include <functional>
#include <string>

class BattleModel;

// The outcome report to analytics and the channel SDK when a replay begins: the quest reports of
// the modes that count as quests (campaign bosses, dungeons, arena, bosses, the tower).
class BattleLog {
public:
    static void Report(const BattleModel& record);
    // Told of every quest report (name, "S" or "F"): the SDK hooks send nothing on the desktop.
    static std::function<void(const std::string& quest, const std::string& status)> onQuest;
};
