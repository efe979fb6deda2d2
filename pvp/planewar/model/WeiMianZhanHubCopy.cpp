/*
 * Copies the parts of the model that the hub reads into a new record and then publishes it. The
 * values are a snapshot, so a later model change shows in the hub after another CopyToHub; the
 * bout times are the exception, worked out at each call through a function pointer.
 */
#include "pvp/planewar/model/WeiMianZhanHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"

namespace {

// Asks the current player data's model, not the one passed to CopyToHub.
int64_t YaZhuTime(int32_t rank, int32_t type) { return WeiMianZhanYaZhuPanel::GetYaZhuTime(rank, type); }

} // namespace

void CopyToHub(const WeiMianZhanModel& m) {
    auto r = std::make_shared<HubReads::WeiMian>();
    r->open = m.data.open;
    r->zhenying = m.data.zhenying;
    r->baoming = m.data.baoming;
    r->index = m.data.index;
    r->battleTime = m.data.battleTime;
    r->tiaozhengcishu = m.data.tiaozhengcishu;
    r->jifens = m.data.jifens;
    r->rewards = m.data.rewards;
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2, b->roleId1, b->roleId2});
    for (const auto& mail : m.weiMianEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    r->baomingStartTime = m.baomingStartTime;
    r->day1Time = m.day1Time;
    r->startTime1 = m.startTime1;
    r->endTime1 = m.endTime1;
    // Evenings count from 1 and the array from 0: evening 1 goes to slot 0, evening 6 to slot 5.
    for (int k = 1; k <= 6; ++k) r->startTimes[k - 1] = m.EveningStart(k);
    r->juezhanDuration = m.juezhanDuration;
    r->GetYaZhuTime = &YaZhuTime;
    r->zhenRongKey = WeiMianZhanUi::ZhenRongKey(m.data.index);
    // Set last, so the hub receives a record that is already filled.
    HubReads::Get().weiMian = std::move(r);
}
