/*
 * Copies four model fields into a new record and swaps it in whole, replacing the one before.
 */
#include "pvp/monizhan/model/MoNiZhanHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"

void CopyToHub(const MoNiZhanModel& m) {
    auto reads = std::make_shared<HubReads::MoNiZhan>();
    reads->week = m.week;
    reads->battleTime = m.battleTime;
    reads->yazhuWinNum = m.yazhuWinNum;
    reads->rewardIds = m.rewardIds;
    HubReads::Get().moNiZhan = std::move(reads);
}
