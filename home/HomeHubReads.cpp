/*
 * Copies the parts of the own home that the hub tests into HubReads, so the hub can read them
 * without the home model.
 */
#include "home/HomeHubReads.h"

#include <memory>

#include "home/model/JiaYuanModel.h"
#include "hub/HubReads.h"

void CopyHomeToHub(const JiaYuanModel& own) {
    HubReads::Get().jieIndex = own.jieIndex;
    // Filled before it is published at the end, so HubReads does not show a half-copied home.
    auto reads = std::make_shared<HubReads::JiaYuan>();
    for (const HuoBanVo& h : own.hbList) reads->hbList.push_back({h.buildType, h.startTime});
    reads->ntEndTimes = own.ntEndTimes;
    reads->chongwuEndTime = own.chongwuEndTime;
    reads->chongwuTime = own.chongwuTime;
    for (const LogVo& l : own.logList) reads->logList.push_back({l.logType, l.time});
    for (const LogVo& l : own.readLogList) reads->readLogList.push_back({l.logType, l.time});
    HubReads::Get().jiaYuan = std::move(reads);
}
