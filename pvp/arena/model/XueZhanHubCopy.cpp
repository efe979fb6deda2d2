/*
 * Builds a fresh snapshot of the bracket or of the mailbox and puts it in the hub with one
 * assignment, so the hub is not seen half filled. The snapshots hold copied values and do not
 * follow the models, so each function has to run again after its model changes.
 */
#include "pvp/arena/model/XueZhanHubCopy.h"

#include <memory>
#include <vector>

#include "hub/HubReads.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanModel.h"

namespace {

int64_t TargetTime(int32_t round, int32_t type) { return XueZhanYaZhuPanel::getTargetTime(round, type); }

} // namespace

void CopyToHub(const XueZhanModel& m) {
    using R = HubReads::XueZhan;
    auto reads = std::make_shared<R>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    auto copy = [](const XueZhanModel::Bouts& from, std::vector<R::BiWu>& to) {
        for (const auto& b : from) to.push_back({b->index, b->ya1, b->ya2});
    };
    copy(m.biwu32, reads->biwu32);
    copy(m.biwu16, reads->biwu16);
    copy(m.biwu8, reads->biwu8);
    copy(m.biwu4, reads->biwu4);
    // Without a final the new snapshot simply keeps its default biwu2, and nothing is carried over
    // from the previous snapshot.
    if (m.biwu2) reads->biwu2 = std::make_shared<R::BiWu>(R::BiWu{m.biwu2->index, m.biwu2->ya1, m.biwu2->ya2});
    reads->GetTargetTime = &TargetTime;
    HubReads::Get().xueZhan = std::move(reads);
}

void CopyXueZhanMailsToHub(const XueZhanEmailModel& box) {
    auto reads = std::make_shared<HubReads::MailBox>();
    for (const auto& mail : box.cells) reads->push_back({mail->reward, mail->getReward});
    HubReads::Get().xueZhanEmail = std::move(reads);
}
