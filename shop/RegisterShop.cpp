/*
 * Connects the shop's models, messages and screens with the rest of the game through the single
 * call RegisterShop. Screen classes and the function slots of lower layers are set at once, while
 * the model factories and routes are queued as functions that take a DataPool. A slot looks its
 * model up when it is called, so it can be filled before a pool or model exists, and it gives a
 * fallback when there is none.
 */
#include "shop/RegisterShop.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/DoubleSystemPanel.h"
#include "shop/activity/DoubleTipPanel.h"
#include "shop/activity/DoubleTitleCell.h"
#include "shop/activity/RegisterGoals.h"
#include "shop/activity/XueJingUpPanel.h"
#include "shop/activity/jizi/RegisterJiZi.h"
#include "shop/achievement/RegisterAchievement.h"
#include "shop/payment/RegisterPayment.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "shop/ranking/RankTopCell.h"
#include "shop/ranking/RankTopInfoPanel.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingBossBarSmall.h"
#include "shop/ranking/RankingPanel.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "shop/store/BuyGoldPanel.h"
#include "shop/store/BuyTimePanel.h"
#include "shop/store/BuyVo.h"
#include "shop/store/GetGold.h"
#include "shop/store/RegisterStore.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/tasks/RegisterTasks.h"
#include "ui/panels/UIManager.h"

namespace {

// Makes a message handler for one model slot of the pool. The slot is read again for each message,
// so a model created or replaced later is found, and a message for an empty slot is ignored.
template <class Model>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot) {
    return [slot](DataPool& p, const nlohmann::json& m) {
        if (Model* model = (p.*slot).get()) model->Update(m);
    };
}

// Null before the pool exists as well as while it holds no ranking model, so callers need a single
// test.
const RankModel* Ranks() { return DataPool::instance ? DataPool::instance->rankModel.get() : nullptr; }

// The boss screens below this layer read a board as their own rows.
DailyRankAnswer RankAnswer() {
    DailyRankAnswer answer;
    const RankModel* m = Ranks();
    if (!m) return answer;
    answer.rankId = m->rankType;
    // A rank of 0 tells the reader that the player has no row on this board. Without a model the
    // answer is returned earlier, with its default values and no rows.
    answer.meRank = m->meRank ? m->meRank->rank : 0;
    for (const auto& vo : m->ranks) answer.ranks.push_back({vo->rank, vo->roleName, vo->level, vo->bossNowDamage});
    return answer;
}

// Lets lower layers use shop data and requests without including shop headers: they call plain
// function slots, which are filled here.
void FillLowerHooks() {
    DailyHooks::Slots& d = DailyHooks::hooks;
    // Reports true once the request is handed over, without waiting for the board, which is read
    // later through rankAnswer.
    d.sendRank = [](int rankId, int rankType) {
        RankPacket pkt(rankId, rankType);
        ScreenKit::Send(pkt);
        return true;
    };
    d.rankAnswer = &RankAnswer;
    d.fubenOpenWindow = [] {
        const ActiveXueJingModel* m = DoubleSystem::Model();
        // Without a model the window is 0 to 0, which has no length.
        return m ? std::pair{m->fubenOpenStartTime, m->fubenOpenEndTime} : std::pair<int64_t, int64_t>{0, 0};
    };
    d.doubleSystem = &DoubleSystem::IsOpen;
    RecruitReads::reads.xueJingStartTime = [] {
        const ActiveXueJingModel* m = DoubleSystem::Model();
        return m ? m->startTime : 0;
    };
    RecruitReads::reads.xueJingEndTime = [] {
        const ActiveXueJingModel* m = DoubleSystem::Model();
        return m ? m->endTime : 0;
    };
}

// Runs once the pool is handed in, not when RegisterShop queues it. The factories are stored for
// later use and create nothing here.
void RegisterModels(DataPool& pool) {
    pool.factories.buyVo = [] { return MakeOwnedService<BuyVo>(); };
    pool.factories.rankModel = [] { return MakeOwnedService<RankModel>(); };
    pool.factories.activeXueJingModel = [] { return MakeOwnedService<ActiveXueJingModel>(); };
    pool.SetRoute(BuyVo::kPd, ModelRoute(&DataPool::buyVo));
    pool.SetRoute(RankModel::kPd, ModelRoute(&DataPool::rankModel));
    pool.SetRoute(ActiveXueJingModel::kPd, ModelRoute(&DataPool::activeXueJingModel));
    // The red dots read the mini-game and word-collect windows of the same message.
    pool.AddRoute(ActiveXueJingModel::kPd, [](DataPool& p, const nlohmann::json&) {
        // Reads the model and not the message, so it depends on the route set above having updated
        // the model first.
        const ActiveXueJingModel* m = p.activeXueJingModel.get();
        if (!m) return;
        auto w = std::make_shared<RedPointReads::ActiveXueJing>();
        w->xiaoyouxiStartTime = m->xiaoyouxiStartTime;
        w->xiaoyouxiEndTime = m->xiaoyouxiEndTime;
        w->jiziStartTime = m->jiziStartTime;
        w->jiziEndTime = m->jiziEndTime;
        // Published after its fields are filled, and as a new object, so a reader that still holds
        // the previous one sees no change under its hands.
        RedPointReads::Get().activeXueJing = std::move(w);
    });
}

} // namespace

void RegisterShop() {
    // The registration lists are appended to, so a second call without this guard would queue the
    // model functions twice.
    static bool done = false;
    if (done) return;
    done = true;
    // Queued as a function because it needs a pool, whereas the calls below take effect at once.
    DataPool::featureRegistrations.push_back(RegisterModels);
    DataPool::featureRegistrations.push_back(RegisterStoreModels);
    RegisterStore();
    FillLowerHooks();
    RegisterPayment();
    RegisterGoals();
    RegisterJiZi();
    RegisterTasks();
    RegisterAchievement();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<BuyGoldPanel>();
    r.Register<BuyTimePanel>();
    r.Register<GetGold>();
    r.Register<DoubleSystemPanel>();
    r.Register<DoubleTitleCell>();
    r.Register<DoubleTipPanel>();
    r.Register<XueJingUpPanel>();
    r.Register<RankingPanel>();
    r.Register<RankingBar>();
    r.Register<RankTopCell>();
    r.Register<RankTopInfoPanel>();
    r.Register<RankingBossBar>();
    r.Register<RankingXueZhanBar>();
    r.Register<RankingBossBarSmall>();
}
