#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "shop/tasks/EveryDayTaskVo.h"

class StaticEveryDayTaskPool;

// The daily tasks of the last pd 1033: listed tasks (ids up to 199) and the four reward chests
// (1001 to 1004). A claimed task or chest is simply absent from the next message.
class EveryDayTaskModel {
public:
    static constexpr int32_t kLastTaskId = 199;
    static constexpr int32_t kFirstChest = 1001;
    static constexpr int32_t kLastChest = 1004;

    // Replaces the list; an element that is not an object is logged and left out.
    void Update(const nlohmann::json& msg);
    std::vector<EveryDayTaskVo> GetTask() const;
    const EveryDayTaskVo* GetTaskById(int32_t id) const;
    static EveryDayTaskModel* Current();
    // Whether the entry has reached its row's target; an entry without a row never has.
    static bool Finished(const EveryDayTaskVo& vo, const StaticEveryDayTaskPool* table);

    std::vector<EveryDayTaskVo> cells;
    bool tip = false; // some entry of the last message is finished
};
