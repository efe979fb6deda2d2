/*
 * Sets up payments once: the model and its message route, the read hooks of the lower layers, and
 * the screens. A routed message goes first into PayModel and then into fresh copies for the red
 * dots, which therefore show the state after the update. The lower layers' hooks work differently:
 * they read the live model at each call and answer zero, false or an empty list while there is
 * none.
 */
#include "shop/payment/RegisterPayment.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/SdkPayFacts.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "equip/info/EquipPanelEnv.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/payment/CheckPaymentConfirmPanel.h"
#include "shop/payment/CheckPaymentPanel.h"
#include "shop/payment/ChongZhiBar.h"
#include "shop/payment/ChongZhiMethodPanel.h"
#include "shop/payment/ChongZhiPanel.h"
#include "shop/payment/LeiChongBar.h"
#include "shop/payment/LeiChongCell.h"
#include "shop/payment/LeiChongPanel.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "shop/payment/ShouChongPanel.h"
#include "shop/payment/YueKaPanel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticDataPool.h"

namespace {

// The red dots read their own copy of the payment state, made after every message.
void FeedRedPoints(const PayModel& m) {
    // A new object is filled and then put in place of the old one as a whole, so code still
    // holding the earlier pointer keeps a complete, unchanged copy.
    auto pay = std::make_shared<RedPointReads::Pay>();
    pay->lastQianDao = m.lastQianDao;
    pay->lastQianDaoDay = m.lastQianDaoDay;
    pay->yuekaEndTime = m.yuekaEndTime;
    pay->jikaEndTime = m.jikaEndTime;
    pay->zskaEndTime = m.zskaEndTime;
    pay->yuekaGet = m.yuekaGet;
    pay->jikaGet = m.jikaGet;
    pay->zskaGet = m.zskaGet;
    pay->rewardShouChong = m.rewardShouChong;
    // Only the number of payments is handed over, not which products they were.
    pay->pays = int32_t(m.pays.size());
    RedPointReads::Get().pay = std::move(pay);

    auto lei = std::make_shared<RedPointReads::LeiChong>();
    lei->rmb = m.rmb;
    lei->leijiChongReward = m.leijiChongReward;
    const StaticDataPool* t = StaticDataPool::instance;
    // The rows depend on both the total paid and the current tier, so they are looked up again
    // after each message. Without the static tables the list stays empty, but the total and the
    // claimed rewards are still published.
    if (t && t->staticActivePool)
        for (const StaticActiveVo* row : t->staticActivePool->GetStaticLeiChongVo(m.rmb, m.GetLeiChongDangCi()))
            lei->tierAmounts.push_back(row->week);
    RedPointReads::Get().leiChong = std::move(lei);
}

void RegisterModel(DataPool& pool) {
    pool.factories.payModel = [] { return MakeOwnedService<PayModel>(); };
    // The pool comes in as a parameter and the model is fetched from it for each message, so a
    // model made or replaced after registration is still the one updated.
    pool.SetRoute(PayModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        PayModel* m = p.payModel.get();
        // A message that arrives before the pool has a model is dropped, and the red dots keep
        // their last copies.
        if (!m) return;
        m->Update(msg);
        // This has to follow Update, because it copies values; run earlier, it would leave the
        // dots one message behind.
        FeedRedPoints(*m);
    });
}

void FillLowerHooks() {
    SdkPayFacts::pays = [] {
        const PayModel* m = PayUi::Model();
        return m ? int(m->pays.size()) : 0;
    };
    SdkPayFacts::rmb = [] {
        const PayModel* m = PayUi::Model();
        return m ? double(m->rmb) : 0.0;
    };
    SdkPayFacts::share = [] {
        const PayModel* m = PayUi::Model();
        return m && m->share;
    };
    GameLevelHooks::hooks.rewardShouChong = [] {
        const PayModel* m = PayUi::Model();
        return m && m->rewardShouChong;
    };
    RecruitReads::reads.zskaEndTime = [] {
        const PayModel* m = PayUi::Model();
        return m ? m->zskaEndTime : int64_t(0);
    };
    EquipPanelEnv::hooks.equipStreng9Zhe = [] {
        const PayModel* m = PayUi::Model();
        return m && m->EquipStreng9Zhe();
    };
    // Times the server left out count as no time: such a payment is in no month.
    FangChenMiHelper::hooks.payRecords = [] {
        // Matching is by index up to the shorter list: with products 1, 2, 3 and two times, only
        // products 1 and 2 are reported.
        std::vector<std::pair<int32_t, int64_t>> records;
        const PayModel* m = PayUi::Model();
        if (!m) return records;
        for (size_t i = 0; i < m->pays.size() && i < m->payTimes.size(); ++i)
            records.emplace_back(m->pays[i], m->payTimes[i]);
        return records;
    };
}

} // namespace

void RegisterPayment() {
    // Without this guard a second call would queue RegisterModel again and repeat the screen
    // registrations.
    static bool done = false;
    if (done) return;
    done = true;
    // This only queues the function; the factory and route are set when it is later run with a
    // pool.
    DataPool::featureRegistrations.push_back(RegisterModel);
    FillLowerHooks();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<ChongZhiPanel>();
    r.Register<ChongZhiBar>();
    r.Register<ChongZhiMethodPanel>();
    r.Register<CheckPaymentConfirmPanel>();
    r.Register<CheckPaymentPanel>();
    r.Register<YueKaPanel>();
    r.Register<ShouChongPanel>();
    r.Register<LeiChongPanel>();
    r.Register<LeiChongBar>();
    r.Register<LeiChongCell>();
}
