/*
 * Publishes snapshots of the two run models for the hub. Each overload fills a new object before
 * replacing the pointer in HubReads, so code still holding the earlier pointer keeps its old
 * values, and later model changes stay invisible until the next copy.
 */
#include "pvp/battlefield/model/ZhanChangHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"

void CopyToHub(const ZhanChangModel& m) {
    auto reads = std::make_shared<HubReads::ZhanChang>();
    reads->challengeTime = m.challengeTime;
    reads->nowState = m.nowState;
    reads->chuanqibi = m.chuanqibi;
    HubReads::Get().zhanChang = reads;
}

void CopyToHub(const KuangYeZhanChangModel& m) {
    auto reads = std::make_shared<HubReads::KuangYe>();
    reads->startTime = m.startTime;
    reads->endTime = m.endTime;
    reads->challengeTime = m.challengeTime;
    reads->nowState = m.nowState;
    reads->totalWin12Time = m.totalWin12Time;
    reads->chenghaoId = m.chenghaoId;
    reads->rewards = m.rewards;
    HubReads::Get().kuangYe = reads;
}
