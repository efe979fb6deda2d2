#include "home/HomeHubReads.h"

#include <memory>

#include "home/model/JiaYuanModel.h"
#include "hub/MainHubData.h"
#include "hub/reddot/RedPointReads.h"

void CopyHomeToHub(const JiaYuanModel& own) {
    if (MainHubData* hub = MainHubData::current) hub->jieIndex = own.jieIndex;
    auto reads = std::make_shared<RedPointReads::JiaYuan>();
    for (const HuoBanVo& h : own.hbList) reads->hbList.push_back({h.buildType, h.startTime});
    reads->ntEndTimes = own.ntEndTimes;
    reads->chongwuEndTime = own.chongwuEndTime;
    reads->chongwuTime = own.chongwuTime;
    for (const LogVo& l : own.logList) reads->logList.push_back({l.logType, l.time});
    for (const LogVo& l : own.readLogList) reads->readLogList.push_back({l.logType, l.time});
    RedPointReads::Get().jiaYuan = std::move(reads);
}
