/*
 * Copies the parts of the war model that the hub reads into a new snapshot, and hands it over only
 * when it is filled. The values are copies, so a later model change shows only after another call.
 */
#include "pvp/campwar/model/ZhenYingHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/model/ZhenYingModel.h"

void CopyToHub(const ZhenYingModel& m) {
    const ZhenYingData& d = m.zhenYingData;
    auto r = std::make_shared<HubReads::ZhenYing>();
    // Two separate days travel along: dataDay comes from pd 1121, day from pd 1120.
    r->dataDay = d.day;
    r->startTime = d.startTime;
    r->endTime = d.endTime;
    r->baoming = d.baoming;
    r->road = d.road;
    r->day = m.day;
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2});
    for (const auto& t : m.taskList) r->taskList.push_back({t->id, t->num, t->hadGetReward});
    for (const auto& mail : m.zhenYingEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    r->GetYaZhuTime = &ZhenYingZhanJueZhanMainPanel::GetYaZhuTime;
    HubReads::Get().zhenYing = std::move(r);
}
