/*
 * Fills a new snapshot completely before publishing it to the hub, replacing the previous one
 * instead of editing it.
 */
#include "pvp/arena/model/JjcHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "pvp/arena/model/JjcModel.h"

void CopyToHub(const JjcModel& m) {
    auto reads = std::make_shared<HubReads::Jjc>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    HubReads::Get().jjc = std::move(reads);
}
