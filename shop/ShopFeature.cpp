/*
 * Connects the shop's screens, models and messages with the game in two phases. The Components
 * phase registers screen classes and fills function slots through which other layers query or
 * trigger the shop; the DataPool phase stores model factories and message routes in the pool. An
 * incoming message updates its model, and for several models a small copy is then published in
 * HubReads, so that the red dots need no shop types. Slots look their model up at call time and
 * give a fallback while it is missing, which lets them be filled before a model exists.
 */
#include "shop/ShopFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/SdkPayFacts.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/BusListeners.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "equip/info/EquipPanelEnv.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/MainPanelHooks.h"
#include "hub/HubReads.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/achievement/AchievementCell.h"
#include "shop/achievement/AchievementInfoPanel.h"
#include "shop/achievement/AchievementModel.h"
#include "shop/achievement/AchievementPanel.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "shop/achievement/AchievementProgressCell.h"
#include "shop/achievement/AchievementProgressPanel.h"
#include "shop/achievement/AchievementSmallBar.h"
#include "shop/achievement/ChengJiuModel.h"
#include "shop/activity/Active15Bar.h"
#include "shop/activity/Active15Box.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Panel.h"
#include "shop/activity/Active7Bar.h"
#include "shop/activity/Active7Box.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Panel.h"
#include "shop/activity/ActiveJiZiBox.h"
#include "shop/activity/ActiveTotalPanel.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/DoubleSystemPanel.h"
#include "shop/activity/DoubleTipPanel.h"
#include "shop/activity/DoubleTitleCell.h"
#include "shop/activity/LaoQuQianDaoBar.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/activity/QianDaoBar.h"
#include "shop/activity/QianDaoPanel.h"
#include "shop/activity/XueJingUpPanel.h"
#include "shop/activity/jizi/JiZiBar.h"
#include "shop/activity/jizi/JiZiConfirmPanel.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"
#include "shop/activity/jizi/JiZiHeChengPanel.h"
#include "shop/activity/jizi/JiZiHuiShouPanel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "shop/activity/jizi/JiZiPanel.h"
#include "shop/activity/jizi/JiZiRequests.h"
#include "shop/activity/jizi/JiZiRulePanel.h"
#include "shop/activity/jizi/JiZiTaskPanel.h"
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
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemBar.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopItemInfo.h"
#include "shop/store/ShopLevelUpPanel.h"
#include "shop/store/ShopPanel.h"
#include "shop/store/ShopSpendReport.h"
#include "shop/store/ShopTuJianBar.h"
#include "shop/store/ShopTuJianCell.h"
#include "shop/store/ShopTuJianPanel.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "shop/tasks/EverydayTaskPanel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

using R = HubReads;

// Builds the plain route, for models of which no copy is published by the same handler. It keeps
// the member pointer and not the model, so the slot is looked up again with each message; while it
// is empty the message is ignored.
template <class Model>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot) {
    return [slot](DataPool& p, const nlohmann::json& m) {
        if (Model* model = (p.*slot).get()) model->Update(m);
    };
}

// Joins two tests, for the pool and for the model in it, so that callers check one pointer.
const RankModel* Ranks() { return DataPool::instance ? DataPool::instance->rankModel.get() : nullptr; }

// The boss screens below this layer read a board as their own rows.
DailyRankAnswer RankAnswer() {
    DailyRankAnswer answer;
    const RankModel* m = Ranks();
    if (!m) return answer;
    // The model's rankType is passed on as the answer's rankId, so a reader can tell which board
    // the rows belong to.
    answer.rankId = m->rankType;
    // The player's own row is optional, and 0 stands for having none.
    answer.meRank = m->meRank ? m->meRank->rank : 0;
    for (const auto& vo : m->ranks) answer.ranks.push_back({vo->rank, vo->roleName, vo->level, vo->bossNowDamage});
    return answer;
}

// The camp-war red dot reads the camp-war stock and this refresh's purchases.
void CopyShopData(const ShopDataVo& shop) {
    auto data = std::make_shared<HubReads::ShopData>();
    data->zyShop = shop.zyShop;
    data->zyYouXianShop = shop.zyYouXianShop;
    // An id can stand in both lists, and the test on the new copy keeps it from being entered
    // twice: an id 7 bought 2 times and listed in both gives the single pair (7, 2). Ids without a
    // purchase are left out, and goods outside these two lists are not copied at all.
    for (const auto* list : {&shop.zyShop, &shop.zyYouXianShop})
        for (int32_t id : *list)
            if (int n = shop.HadBuyNum(id); n > 0 && data->HadBuyNum(id) == 0) data->bought.emplace_back(id, n);
    // The finished copy replaces the old one in a single step, after its purchases are filled in,
    // so a reader does not meet a half-filled set.
    HubReads::Get().shopData = std::move(data);
}

// The red dots read their own copy of the payment state, made after every message.
void CopyPay(const PayModel& m) {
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
    // The readers of this copy get the number of payments and not their amounts: three payments of
    // 6, 30 and 98 are stored as 3.
    pay->pays = int32_t(m.pays.size());
    HubReads::Get().pay = std::move(pay);

    // The cumulative recharge is published as a second copy from the same message, so both copies
    // must be refreshed here together.
    auto lei = std::make_shared<HubReads::LeiChong>();
    lei->rmb = m.rmb;
    lei->leijiChongReward = m.leijiChongReward;
    // The tier rows come from the static tables, which may not be loaded yet. The copy is then
    // still published, with the total and the reward state but an empty tier list, and it is not
    // completed before the next payment message.
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticActivePool)
        for (const StaticActiveVo* row : t->staticActivePool->GetStaticLeiChongVo(m.rmb, m.GetLeiChongDangCi()))
            lei->tierAmounts.push_back(row->week);
    HubReads::Get().leiChong = std::move(lei);
}

// Reduces the cells to the three fields that the red dots use. It is a template because the goal
// models have cell types of their own; a new cell type needs id, num and tip members.
template <class Vo>
std::vector<R::Task> Tasks(const std::vector<Vo>& cells) {
    std::vector<R::Task> out;
    for (const Vo& c : cells) out.push_back({c.id, c.num, c.tip});
    return out;
}

// The red dots read their own copies, made after each message and before its event.
void FeedActive7(const Active7Model& m) {
    // Each feed builds a new object instead of changing the published one, so values from an
    // earlier message cannot linger in a field.
    auto r = std::make_shared<R::Timed>();
    r->startTime = m.startTime;
    r->endTime = m.endTime;
    r->cells = Tasks(m.cells);
    R::Get().active7 = std::move(r);
}

// Unlike the seven-day copy, this one carries a start time but no end time, so a reader has to
// work out the end for itself.
void FeedActive15(const Active15Model& m) {
    auto r = std::make_shared<R::Active15>();
    r->startTime = m.startTime;
    r->cells = Tasks(m.cells);
    R::Get().active15 = std::move(r);
}

// Takes plain values from the model and no pointers to it, so the copy stays valid when the model
// is updated again.
void FeedLaoQu(const LaoQuVo& v) {
    auto r = std::make_shared<R::LaoQu>();
    r->openLaoQuReward = v.openLaoQuReward;
    r->reward = v.reward;
    r->attackTimes = v.attackTimes;
    r->rewardTimes = v.rewardTimes;
    R::Get().laoqu = std::move(r);
}

// Combines the update of a model with the publishing of its copy. The order matters: feeding first
// would publish the state from before the message. With an empty slot neither step happens, and
// the copy published earlier stays in place.
template <class Model>
DataPool::Route FedRoute(OwnedService<Model> DataPool::*slot, void (*feed)(const Model&)) {
    return [slot, feed](DataPool& p, const nlohmann::json& msg) {
        Model* m = (p.*slot).get();
        if (!m) return;
        m->Update(msg);
        feed(*m);
    };
}

// The red dots read their own copy, made after each message and before its event.
void CopyJiZi(const JiZiModel& m) {
    auto r = std::make_shared<R::JiZi>();
    // The event's cells have the same type as the fifteen-day goals and are reduced to the same
    // three fields.
    for (const Active15Vo& c : m.cells) r->cells.push_back({c.id, c.num, c.tip});
    r->duihuanTip = m.duihuanTip;
    r->jiziIds = m.jiziIds;
    // Ids and times are copied as they stand in the model, so whatever link the model keeps
    // between them also holds in the copy.
    r->jiziTimes = m.jiziTimes;
    R::Get().jizi = std::move(r);
}

// The task tab's dot reads the listed tasks and the chests still listed, copied after each message.
void CopyEveryDayTasks(const EveryDayTaskModel& m) {
    auto tasks = std::make_shared<std::vector<R::CountedTask>>();
    for (const EveryDayTaskVo& vo : m.cells) {
        // Two id ranges are kept: the tasks up to kLastTaskId and the chests from kFirstChest to
        // kLastChest, both ends included. Ids outside them are dropped, so a new kind of task with
        // other ids needs a change here before the red dot can see it.
        const bool chest = vo.taskId >= EveryDayTaskModel::kFirstChest && vo.taskId <= EveryDayTaskModel::kLastChest;
        if (vo.taskId <= EveryDayTaskModel::kLastTaskId || chest) tasks->push_back({vo.taskId, vo.complateTimes});
    }
    R::Get().everyDayTasks = std::move(tasks);
}

} // namespace

// Does the work of one phase per call. The Components part touches no pool while it runs, and the
// DataPool part asks for the pool being set up; phases other than these two pass through without
// effect. A new model belongs in the second part, and a screen or a slot in the first.
void RegisterShopFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
        // The gold and time purchases, the double-reward and blood-crystal events, the rankings,
        // and what the layers below read of them.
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
        // These slots are global, so a later assignment replaces what is set here. The functions
        // capture nothing, which keeps them independent of the lifetime of this call.
        DailyHooks::Slots& d = DailyHooks::hooks;
        // The result says that the request was sent, not that the board has arrived. The rows are
        // fetched separately through rankAnswer, which shows whatever board the model holds at
        // that time.
        d.sendRank = [](int rankId, int rankType) {
            RankPacket pkt(rankId, rankType);
            ScreenKit::Send(pkt);
            return true;
        };
        d.rankAnswer = &RankAnswer;
        // Start and end travel as one pair, so they come from the same state of the model. Without
        // a model both are 0, an empty window.
        d.fubenOpenWindow = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? std::pair{m->fubenOpenStartTime, m->fubenOpenEndTime} : std::pair<int64_t, int64_t>{0, 0};
        };
        d.doubleSystem = &DoubleSystem::IsOpen;
        // The two ends of the event are read by separate calls, each falling back to 0, so a
        // reader without a model gets 0 for both.
        RecruitReads::reads.xueJingStartTime = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? m->startTime : 0;
        };
        RecruitReads::reads.xueJingEndTime = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? m->endTime : 0;
        };

        // The store.
        r.Register<ShopItemCell>();
        r.Register<ShopItemInfo>();
        r.Register<ShopItemBar>();
        r.Register<ShopPanel>();
        r.Register<ShopLevelUpPanel>();
        r.Register<ShopTuJianPanel>();
        r.Register<ShopTuJianBar>();
        r.Register<ShopTuJianCell>();

        // Recharges, monthly cards, the first and cumulative recharge, and what the lower layers
        // read of the payments.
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
        // The payment facts are computed on each call and not stored, so they follow the model
        // with no extra refresh. Before a model exists they read as a player who has paid nothing:
        // 0 payments, a sum of 0.0 and no share.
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
        // False covers two cases, a missing model and a reward that is not set, and the caller
        // cannot tell them apart.
        GameLevelHooks::hooks.rewardShouChong = [] {
            const PayModel* m = PayUi::Model();
            return m && m->rewardShouChong;
        };
        // The fallback is written as int64_t to give both branches the type that an end time
        // needs.
        RecruitReads::reads.zskaEndTime = [] {
            const PayModel* m = PayUi::Model();
            return m ? m->zskaEndTime : int64_t(0);
        };
        // Asks the model's method at the moment of the call instead of copying its result, so the
        // answer is worked out from the current payment state.
        EquipPanelEnv::hooks.equipStreng9Zhe = [] {
            const PayModel* m = PayUi::Model();
            return m && m->EquipStreng9Zhe();
        };
        // Times the server left out count as no time: such a payment is in no month.
        FangChenMiHelper::hooks.payRecords = [] {
            std::vector<std::pair<int32_t, int64_t>> records;
            const PayModel* m = PayUi::Model();
            if (!m) return records;
            // Amounts and times are two parallel lists joined by position, and the shorter one
            // sets the length. With three payments and two times, the records hold the first two
            // payments and the third is left out.
            for (size_t i = 0; i < m->pays.size() && i < m->payTimes.size(); ++i)
                records.emplace_back(m->pays[i], m->payTimes[i]);
            return records;
        };

        // The seven- and fifteen-day goals and the sign-ins.
        r.Register<Active7Panel>();
        r.Register<Active15Panel>();
        r.Register<Active7Bar>();
        r.Register<Active15Bar>();
        r.Register<Active7Box>();
        r.Register<Active15Box>();
        r.Register<ActiveJiZiBox>();
        r.Register<QianDaoPanel>();
        r.Register<QianDaoBar>();
        r.Register<LaoQuQianDaoPanel>();
        r.Register<LaoQuQianDaoBar>();
        r.Register<LaoQuQianDaoCell>();
        // Three layers have a slot of their own for the same value, so a change of its source has
        // to be made in these three lines together. No model is looked up here, since AddExp is
        // called on the class itself.
        DailyHooks::hooks.laoquAddExp = [] { return int(LaoQuVo::AddExp()); };
        GameLevelHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
        RebirthHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
        // The fallback is -1 and not 0 as in the other time slots, so a missing model can be told
        // from a model whose start time is 0.
        GameLevelHooks::hooks.active15StartTime = [] {
            const Active15Model* m = Active15Model::Current();
            return m ? m->startTime : int64_t(-1);
        };

        // The word-collect event.
        r.Register<JiZiPanel>();
        r.Register<JiZiRulePanel>();
        r.Register<JiZiHuiShouPanel>();
        r.Register<JiZiTaskPanel>();
        r.Register<JiZiBar>();
        r.Register<JiZiHeChengPanel>();
        r.Register<JiZiDuiHuanPanel>();
        r.Register<JiZiDuiHuanBar>();
        r.Register<JiZiConfirmPanel>();
        // The model gets its request function from here and so needs no knowledge of the
        // word-collect classes.
        ActiveXueJingModel::sendJiZiStart = &JiZiRequests::SendAllData;
        // The box belongs to the goal screens and reaches the event through these slots. It gets
        // null while there is no event model, so it has to test the result before using it.
        ActiveJiZiBox::getActive = [](int32_t id) -> const Active15Vo* {
            const JiZiModel* m = JiZiModel::Current();
            return m ? m->GetActive(id) : nullptr;
        };
        ActiveJiZiBox::sendClaim = [](int32_t id) {
            JiZiPacket pkt(JiZiPacket::TASK, id);
            ScreenKit::Send(pkt);
        };
        // The id is handed over as plain data beside the function that sends the claim, so both
        // must keep naming the same packet class.
        ActiveJiZiBox::claimPktId = JiZiPacket::kPktId;
        // The panel arrives as a general object. A null panel or one without this component is
        // passed over silently, so the caller gets no sign that nothing was filled.
        UIManager::hooks.fillJiZiHuiShou = [](plat::GameObject* panel, const std::string& rewards) {
            if (JiZiHuiShouPanel* p = panel ? panel->GetComponent<JiZiHuiShouPanel>() : nullptr) p->Create(rewards);
        };
        // The main screen's start turns in the words left after the event.
        MainPanelHooks::hooks.sendJiZiGuiQi = &JiZiRequests::SendJiZiGuiQiPacket;

        // The daily tasks and the activity hub.
        r.Register<EverydayTaskPanel>();
        r.Register<EverydayTaskBar>();
        r.Register<EverydayTaskBox>();
        r.Register<ActiveTotalPanel>();
        // The daily panel enters its activity tab by name: the hub stands above it.
        plat::Messages::Register<ActiveTotalPanel>("EnterPanel", &ActiveTotalPanel::EnterPanel);

        // The achievements.
        r.Register<AchievementPanel>();
        r.Register<AchievementInfoPanel>();
        r.Register<AchievementCell>();
        r.Register<AchievementSmallBar>();
        r.Register<AchievementProgressPanel>();
        r.Register<AchievementProgressCell>();
        r.Register<AchievementPreviewPanel>();
        // A finished step waits in the queue the main screen turns into pop-ups.
        UIManager::hooks.addAchId = [](int id) {
            // The id is appended to the pool's list in the order of the calls. Without a pool
            // there is nowhere to keep it, and it is lost.
            if (DataPool::instance) DataPool::instance->achId.push_back(id);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Factories are stored and not called here, so the models come into being when the pool
        // asks for them. Until then the routes below find an empty slot and skip their message.
        pool.factories.buyVo = [] { return MakeOwnedService<BuyVo>(); };
        pool.factories.rankModel = [] { return MakeOwnedService<RankModel>(); };
        pool.factories.activeXueJingModel = [] { return MakeOwnedService<ActiveXueJingModel>(); };
        pool.SetRoute(BuyVo::kPd, ModelRoute(&DataPool::buyVo));
        pool.SetRoute(RankModel::kPd, ModelRoute(&DataPool::rankModel));
        // This message has two handlers: the one set here updates the model, and the one added
        // next publishes the copy. The second has to come after the first, as it takes its values
        // from the model and ignores the message.
        pool.SetRoute(ActiveXueJingModel::kPd, ModelRoute(&DataPool::activeXueJingModel));
        // The red dots read the mini-game and word-collect windows of the same message.
        pool.AddRoute(ActiveXueJingModel::kPd, [](DataPool& p, const nlohmann::json&) {
            const ActiveXueJingModel* m = p.activeXueJingModel.get();
            // No copy is made without a model, and one published earlier stays as it is.
            if (!m) return;
            auto w = std::make_shared<HubReads::ActiveXueJing>();
            w->xiaoyouxiStartTime = m->xiaoyouxiStartTime;
            w->xiaoyouxiEndTime = m->xiaoyouxiEndTime;
            w->jiziStartTime = m->jiziStartTime;
            w->jiziEndTime = m->jiziEndTime;
            // Four times are published out of the event model. A red dot that needs another field
            // of it has to get it added to HubReads and to this copy.
            HubReads::Get().activeXueJing = std::move(w);
        });

        // The store.
        pool.factories.shopDataVo = [] { return MakeOwnedService<ShopDataVo>(); };
        // Takes effect at once, during the registration, while the lines around it store functions
        // for later.
        ShopSpendReport::Clear();
        // Written out instead of using FedRoute because a third step follows. The model is updated
        // first, the copy is taken from it next, and the spend report runs last, when both already
        // show the new purchases.
        pool.SetRoute(ShopDataVo::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.shopDataVo) return;
            p.shopDataVo->Update(m);
            CopyShopData(*p.shopDataVo);
            ShopSpendReport::OnShopData();
        });
        // Takes the request id and the result from the pool's tipData and not from the message
        // passed in, so tipData must have been filled from this message before the handler runs.
        pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) {
            ShopSpendReport::OnResult(p.tipData.requestId, p.tipData.successType);
        });

        // The payments.
        pool.factories.payModel = [] { return MakeOwnedService<PayModel>(); };
        // Update comes before CopyPay, which derives the reward tiers from the new total; the
        // other way round the red dots would lag one message behind.
        pool.SetRoute(PayModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            PayModel* m = p.payModel.get();
            if (!m) return;
            m->Update(msg);
            CopyPay(*m);
        });

        // The goals and sign-ins.
        pool.factories.active7Model = [] { return MakeOwnedService<Active7Model>(); };
        pool.factories.active15Model = [] { return MakeOwnedService<Active15Model>(); };
        pool.factories.laoquVo = [] { return MakeOwnedService<LaoQuVo>(); };
        // Each line ties a message id, a model slot and a feed together. The template makes the
        // compiler reject a feed that belongs to another model type.
        pool.SetRoute(Active7Model::kPd, FedRoute(&DataPool::active7Model, &FeedActive7));
        pool.SetRoute(Active15Model::kPd, FedRoute(&DataPool::active15Model, &FeedActive15));
        pool.SetRoute(LaoQuVo::kPd, FedRoute(&DataPool::laoquVo, &FeedLaoQu));

        // The word-collect event.
        pool.factories.jiziModel = [] { return MakeOwnedService<JiZiModel>(); };
        // As with the payments, a message that arrives before the model exists changes neither the
        // model nor the copy.
        pool.SetRoute(JiZiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            JiZiModel* m = p.jiziModel.get();
            if (!m) return;
            m->Update(msg);
            CopyJiZi(*m);
        });
        // The model outlives resets; a new login starts from nothing.
        pool.resetSteps.push_back([](DataPool& p) {
            // The new state is assigned into the existing object, so pointers to the model remain
            // valid while its contents return to their defaults.
            if (JiZiModel* m = p.jiziModel.get()) *m = JiZiModel();
            // The published copy has to go as well. Otherwise the red dots would show the previous
            // login's words until the next message of this event.
            R::Get().jizi.reset();
        });

        // The daily tasks.
        pool.factories.everyDayTaskModel = [] { return MakeOwnedService<EveryDayTaskModel>(); };
        // The copy is rebuilt from the whole model after each message, so a task that the model no
        // longer lists disappears from the red dot's data too.
        pool.SetRoute(EveryDayTaskModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            EveryDayTaskModel* m = p.everyDayTaskModel.get();
            if (!m) return;
            m->Update(msg);
            CopyEveryDayTasks(*m);
        });

        // The achievements.
        pool.factories.chengjiuModel = [] { return MakeOwnedService<ChengJiuModel>(); };
        pool.factories.achievementModel = [] { return MakeOwnedService<AchievementModel>(); };
        // The achievement models use the plain route, as nothing is copied to HubReads for them.
        // If a red dot is to read them one day, a route with a feed has to take its place.
        pool.SetRoute(ChengJiuModel::kPd, ModelRoute(&DataPool::chengjiuModel));
        pool.SetRoute(AchievementModel::kPd, ModelRoute(&DataPool::achievementModel));
        break;
    }
    }
}
