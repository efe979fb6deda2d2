/*
 * Builds two fresh snapshots of the model and hands each to the hub only once it is filled, so a
 * reader finds no half-copied state.
 */
#include "shop/payment/PayHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "shop/payment/PayModel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticDataPool.h"

void CopyToHub(const PayModel& m) {
    auto pay = std::make_shared<HubReads::Pay>();
    pay->lastQianDao = m.lastQianDao;
    pay->lastQianDaoDay = m.lastQianDaoDay;
    pay->yuekaEndTime = m.yuekaEndTime;
    pay->jikaEndTime = m.jikaEndTime;
    pay->zskaEndTime = m.zskaEndTime;
    pay->yuekaGet = m.yuekaGet;
    pay->jikaGet = m.jikaGet;
    pay->zskaGet = m.zskaGet;
    pay->rewardShouChong = m.rewardShouChong;
    // Only the number of purchases goes over, not the product ids.
    pay->pays = int32_t(m.pays.size());
    HubReads::Get().pay = std::move(pay);

    auto lei = std::make_shared<HubReads::LeiChong>();
    lei->rmb = m.rmb;
    lei->leijiChongReward = m.leijiChongReward;
    // Without the tables the tier amounts stay empty; the total and the claims are still copied.
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticActivePool)
        for (const StaticActiveVo* row : t->staticActivePool->GetStaticLeiChongVo(m.rmb, m.GetLeiChongDangCi()))
            lei->tierAmounts.push_back(row->week);
    HubReads::Get().leiChong = std::move(lei);
}
