#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "hero/skill/Active7Vo.h"

// The main role's reincarnation (pd 1105): the count done, the running tasks, the further
// tasks given after the claim step, and whether the boss is beaten. The count is read across
// the client as an unlock gate; this model is its one owner.
class ZhuanShenModel {
public:

    std::vector<Active7Vo> tasks;
    std::vector<Active7Vo> lqTasks;
    int32_t id = -1;
    bool boss = false;
    int32_t zhuanshen = 0;
    int32_t lastZhuanSheng = 0;
    bool init = false;

    // "id", "boss" and "zhuanshen" are required: a message missing one, or holding one of
    // another type, throws MessageError and changes nothing. A message without "lqTasks" keeps
    // the claim tasks; a task entry that does not read is logged and left out.
    void Update(const nlohmann::json& msg);
    const Active7Vo* GetActive(int32_t taskId) const;

    // The current player's count; 0 without player data.
    static int32_t Count();
};
