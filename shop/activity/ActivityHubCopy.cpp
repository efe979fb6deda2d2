/*
 * Copies the few model fields the red dots need into records held by HubReads, one overload per
 * model. Each overload fills a new shared record and only then moves it into its slot, so whoever
 * still holds the old record keeps a consistent snapshot.
 */
#include "shop/activity/ActivityHubCopy.h"

#include <memory>
#include <vector>

#include "hub/HubReads.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/LaoQuVo.h"

using R = HubReads;

namespace {

// Works for any cell type with id, num and tip; the order of the three in the braces must match
// the fields of Task.
template <class Vo>
std::vector<R::Task> Tasks(const std::vector<Vo>& cells) {
    std::vector<R::Task> out;
    for (const Vo& c : cells) out.push_back({c.id, c.num, c.tip});
    return out;
}

} // namespace

void CopyToHub(const Active7Model& m) {
    auto r = std::make_shared<R::Timed>();
    r->startTime = m.startTime;
    r->endTime = m.endTime;
    r->cells = Tasks(m.cells);
    R::Get().active7 = std::move(r);
}

void CopyToHub(const Active15Model& m) {
    auto r = std::make_shared<R::Active15>();
    // Unlike the seven-day record, this one is given no end time.
    r->startTime = m.startTime;
    r->cells = Tasks(m.cells);
    R::Get().active15 = std::move(r);
}

void CopyToHub(const LaoQuVo& v) {
    auto r = std::make_shared<R::LaoQu>();
    r->openLaoQuReward = v.openLaoQuReward;
    r->reward = v.reward;
    r->attackTimes = v.attackTimes;
    r->rewardTimes = v.rewardTimes;
    R::Get().laoqu = std::move(r);
}

void CopyToHub(const ActiveXueJingModel& m) {
    auto w = std::make_shared<HubReads::ActiveXueJing>();
    w->xiaoyouxiStartTime = m.xiaoyouxiStartTime;
    w->xiaoyouxiEndTime = m.xiaoyouxiEndTime;
    w->jiziStartTime = m.jiziStartTime;
    w->jiziEndTime = m.jiziEndTime;
    HubReads::Get().activeXueJing = std::move(w);
}
