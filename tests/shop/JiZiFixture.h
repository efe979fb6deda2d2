#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "GoalsFixture.h"

class JiZiModel;

// The word-collect event on the goals scene: its model and hooks, the five items named in the
// item table, a bag filled by hand, a task table of seven days (two tasks a day, day 2's second
// of type 17) with two milestones, and three exchange rows (none of them used up).
class JiZiTest : public GoalsTest {
protected:
    JiZiTest();
    ~JiZiTest() override;

    JiZiModel& jizi();
    // Sets the bag's count of an item (0 removes it) and raises the bag event.
    void Hold(int32_t itemId, int32_t n);
    // Adds an exchange row: costs of words 1 to 4, reward, limit.
    void AddDuiHuan(int id, std::vector<int> costs, const std::string& reward, int limit);
    void AddTask(int id, int type, int target, const std::string& reward, int day);
    // pd 1128.
    static nlohmann::json State(int day, const std::vector<nlohmann::json>& tasks = {}, std::vector<int> ids = {},
                                std::vector<int> times = {});
    std::string HintKey() const;
};
