/*
 * Builds a complete new Progress snapshot and only then moves it into HubReads, so no half-filled
 * copy is published; a nowUseId of 0 adds no main role entry.
 */
#include "herocraft/artifact/ShenQiHubCopy.h"

#include <memory>

#include "herocraft/artifact/ShenQiModel.h"
#include "hub/HubReads.h"

void CopyToHub(const ShenQiModel& m) {
    auto reads = std::make_shared<HubReads::Progress>();
    reads->id = m.id;
    for (const Active7Vo& t : m.tasks) reads->tasks.push_back({t.id, t.num, false});
    reads->nowUseId = m.nowUseId;
    for (const ShenQiVo& s : m.shenqis) reads->owned.push_back(s.id);
    if (m.nowUseId >= 1) reads->owned.push_back(ShenQiModel::kMainRole);
    HubReads::Get().shenQi = std::move(reads);
}
