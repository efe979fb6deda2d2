// Routes a pd 1054 of 500 payments and 200 claimed ids through the player-data root into the
// payment model (its dots, tier and red-dot copy) and then asks the minors' rules for this
// month's total over every payment, against parsing the same text alone, in the same run.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "ClientLayers.h"
#include "account/realname/FangChenMiHelper.h"
#include "platform/runtime/GameObject.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "platform/runtime/Log.h"
#include "shop/payment/PayModel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "support/SceneSteps.h"

#include "RankBoard.h"
#include "core/FeatureRegistry.h"

namespace {

// A fixed clock in milliseconds: the payment times are counted back from it and it is also set as
// the server time, so the month's total does not depend on the day of the run.
constexpr int64_t kNow = 1700000000000;

std::string State() {
    nlohmann::json pays = nlohmann::json::array(), times = nlohmann::json::array(), claimed = nlohmann::json::array();
    for (int i = 0; i < 500; ++i) {
        // The ids cycle through 11 to 16, the same six that Tables() defines, so each payment has
        // a price row.
        pays.push_back(11 + i % 6);
        // Payments lie one hour apart going back from kNow, the oldest 499 hours, or nearly 21
        // days, before it.
        times.push_back(kNow - int64_t(i) * 3600000);
    }
    // One list of ids 1000 to 1199 fills all five reward fields, so the message carries 1,000
    // claimed entries in all.
    for (int i = 0; i < 200; ++i) claimed.push_back(1000 + i);
    nlohmann::json m = {{"pd", 1054}, {"pays", pays}, {"payTimes", times}, {"rmb", 60000}, {"leijiChongReward", claimed},
                        {"vipReward", claimed}, {"danChongReward", claimed}, {"chengzhangReward", claimed},
                        {"leijiXiaoFeiReward", claimed}, {"yuekaEndTime", kNow + 86400000}};
    for (const char* k : {"lastQianDao", "lastQianDaoDay", "vipLevel", "zuanshi", "linkLoginTime", "jikaEndTime", "zskaEndTime"})
        m[k] = 0;
    for (const char* k : {"rewardShouChong", "yuekaGet", "jikaGet", "zskaGet", "isdanchong", "danchongGet", "qiandaoReward",
                          "linkLoginReward", "jijin", "jijinGet", "share", "chengzhangjihua"})
        m[k] = false;
    return m.dump();
}

void Tables(StaticDataPool& tables) {
    tables.staticChongZhiPool = std::make_unique<StaticChongZhiPool>();
    for (int id = 11; id <= 16; ++id) {
        StaticChongZhiVo& r = tables.staticChongZhiPool->datapool.emplace_back();
        r.id = id;
        // Prices run from 30 for id 11 to 180 for id 16.
        r.rmb = (id - 10) * 30;
    }
    tables.staticActivePool = std::make_unique<StaticActivePool>();
    for (int tier = 1; tier <= 20; ++tier)
        for (int i = 0; i < 15; ++i) {
            StaticActiveVo& r = tables.staticActivePool->datapool.emplace_back();
            // The ids run on without gaps or overlap: tier 1 has 6001 to 6015, tier 2 starts at
            // 6016 and tier 20 ends at 6300. None of them is among the claimed ids that State()
            // sends.
            r.id = 15 * tier + 5986 + i;
            r.activeType = 7;
            r.dangci = tier;
            r.week = 100 * (i + 1);
        }
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    RunFeatureRegistrations(ClientLayer::shop());
    StaticDataPool tables{testsupport::NoTables()};
    Tables(tables);
    DataPool pool;
    // The factory is empty unless a registered feature filled it, so it is tested before the call
    // and the missing model is reported below.
    pool.payModel = pool.factories.payModel ? pool.factories.payModel() : nullptr;
    if (!pool.payModel) {
        std::fprintf(stderr, "pay_route: the shop layer made no payment model\n");
        return 1;
    }
    // The clock must be set before the timed rounds, because the payment times in the text are
    // relative to kNow.
    pool.SetServerTime(kNow);
    FangChenMiHelper rules;
    rules.age = 16;
    const std::string text = State();
    constexpr int kPerRound = 200, kRounds = 15;
    size_t nodes = 0;
    int allowed = 0;
    // Both lambdas handle kPerRound messages in a round, which is why both medians are divided by
    // kPerRound before they are compared.
    const auto [parseRound, routeRound] = MedianRounds(
        kRounds,
        [&] { ParseTimes(text, kPerRound, nodes); },
        [&] {
            // Two hundred messages are handed over before a single Update, so both calls belong
            // inside the timed part. The month's total is then asked for 200 times, which charges
            // one sum to each message.
            for (int i = 0; i < kPerRound; ++i) pool.AddServerData(text);
            pool.Update();
            for (int i = 0; i < kPerRound; ++i) allowed += rules.GetPayEnabe(30);
        });
    const double parse = parseRound / kPerRound, route = routeRound / kPerRound;
    const PayModel& m = *pool.payModel;
    std::printf("state: %zu bytes, %zu payments, %zu claimed cumulative rewards\n", text.size(), m.pays.size(),
                m.leijiChongReward.size());
    std::printf("parse only:                  %8.1f us a message\n", parse * 1e6);
    std::printf("parse+route+model+month sum: %8.1f us a message\n", route * 1e6);
    std::printf("ratio %.2fx (median of %d rounds of %d)\n", route / parse, kRounds, kPerRound);
    std::printf("(check: tier %d, %d purchases allowed, %zu nodes)\n", m.GetLeiChongDangCi(), allowed, nodes);
    // The same state is routed again and again, so exactly 500 payments also shows that a message
    // replaces the list instead of adding to it. The tier of 14 and the zero purchases belong to
    // the data of State() and Tables() and need checking again when either changes. As allowed
    // adds up over all rounds, a single permitted purchase fails the run.
    if (m.pays.size() != 500 || m.GetLeiChongDangCi() != 14 || allowed != 0) {
        std::fprintf(stderr, "pay_route: the state was not read (%zu payments)\n", m.pays.size());
        return 1;
    }
    return 0;
}
