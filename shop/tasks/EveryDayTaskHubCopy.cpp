/*
 * Builds a new list of task ids and progress counts from the model, then puts it in the hub in one
 * move.
 */
#include "shop/tasks/EveryDayTaskHubCopy.h"

#include <memory>
#include <vector>

#include "hub/HubReads.h"
#include "shop/tasks/EveryDayTaskModel.h"

void CopyToHub(const EveryDayTaskModel& m) {
    auto tasks = std::make_shared<std::vector<HubReads::CountedTask>>();
    for (const EveryDayTaskVo& vo : m.cells) {
        // Both ends are inclusive; ids from 200 to 1000 or above 1004 are not copied.
        const bool chest = vo.taskId >= EveryDayTaskModel::kFirstChest && vo.taskId <= EveryDayTaskModel::kLastChest;
        if (vo.taskId <= EveryDayTaskModel::kLastTaskId || chest) tasks->push_back({vo.taskId, vo.complateTimes});
    }
    HubReads::Get().everyDayTasks = std::move(tasks);
}
