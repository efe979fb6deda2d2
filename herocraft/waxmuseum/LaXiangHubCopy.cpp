/*
 * Builds a fresh snapshot of the model and swaps it in whole once it is filled, so readers find
 * either the former state or the complete new one.
 */
#include "herocraft/waxmuseum/LaXiangHubCopy.h"

#include <memory>

#include "herocraft/waxmuseum/LaXiangModel.h"
#include "hub/HubReads.h"

void CopyToHub(const LaXiangModel& m) {
    auto reads = std::make_shared<HubReads::LaXiang>();
    reads->laxiangs.reserve(m.laxiangs.size());
    for (const LaXiangVo& f : m.laxiangs) reads->laxiangs.push_back({f.id, f.open, f.jie});
    for (const TaskVo& t : m.tasks) reads->tasks.push_back({t.taskId, t.complateTimes});
    reads->canAttackTime = m.canAttackTime;
    HubReads::Get().laxiang = std::move(reads);
}
