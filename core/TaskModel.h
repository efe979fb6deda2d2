/*
 * Holds the player's task progress as plain records and numbers the kinds of task condition. A
 * message is read by TaskModel::Update, which has each TaskVo take its own fields from one JSON
 * object.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

// Task condition types.
struct TaskDefine {
    static constexpr int FIRST_BLOOD = 1;
    static constexpr int DOUBLE_KILL = 2;
    static constexpr int GAMELEVEL = 3;
    static constexpr int KILL_MONSTER = 4;
    static constexpr int LEVEL = 5;
    static constexpr int HERO_NUM = 6;
    static constexpr int COMPLETE_TASK_NUM = 7;
    static constexpr int COMPLETE_GAMELEVEL_TYPE = 8;
    static constexpr int KILL_HERO_NUM = 9;
    static constexpr int KILL_MONSTER_LEVELTYPE = 10;
    static constexpr int STRENG_EQUIP_NUM = 11;
    static constexpr int WITH_FRIEND_PLAY = 12;
    static constexpr int USE_ITEM_NUM = 13;
    static constexpr int JIHUO_XINPIAN = 14;
    static constexpr int QIANGHUA_XINPIAN = 15;
    static constexpr int WEAR_EQUIP = 16;
};

// Progress of one task.
struct TaskVo {
    int taskId = 0;
    int complateTimes = 0;
    void Update(const nlohmann::json& obj);
};

// Task progress of pd 1032.
class TaskModel {
public:
    // In message order. Update replaces the vector, so pointers and indexes into it must not be
    // kept across messages.
    std::vector<TaskVo> cells;
    void Update(const nlohmann::json& obj);
};
