/*
 * Connects the plane war to the rest of the game: screens go into the component registry, and the
 * model, its message handlers and its opening requests go into the data pool. RegisterPlaneWar is
 * the entry point, and it queues RegisterPlaneWarModels for the pool to work through its feature
 * list. After that, an incoming message first updates the model, then for some message kinds
 * refreshes the copies kept for the hub and red dots, and last reaches the handler registered
 * earlier for the same number. The hub and red dots thus read plain copied values and do not need
 * the model's classes.
 */
#include "pvp/planewar/RegisterPlaneWar.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/MainHubData.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListBar.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListPanel.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingFirstPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCellIcon.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenHeroBar.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroSelectPanel.h"
#include "pvp/planewar/season/WeiMianZhanBenFuRankPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoBar.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradePanel.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHeroBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHistoryBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankRewardPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"
#include "pvp/planewar/season/WeiMianZhanRankingPanel.h"
#include "pvp/planewar/result/WeiMianJiFenZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianShangCiZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroBar.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroSelectPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "social/chat/ChatHooks.h"

namespace {

// GetYaZhuTime is also called elsewhere with a model as first argument. This wrapper settles on
// the two-argument form, so its address can be stored as a plain function pointer.
int64_t YaZhuTime(int32_t rank, int32_t type) { return WeiMianZhanYaZhuPanel::GetYaZhuTime(rank, type); }

// What the main screen and the red dots read of the season, copied after each message.
void CopyToHub(const WeiMianZhanModel& m) {
    // The hub may not exist when a message arrives. Its part is then skipped, while the red dot
    // record below is still rebuilt.
    if (MainHubData* hub = MainHubData::current) {
        MainHubData::WeiMianZhan& w = hub->weiMianZhan;
        w.open = m.data.open;
        w.zhenying = m.data.zhenying;
        w.baoming = m.data.baoming;
        w.index = m.data.index;
        w.baomingStartTime = m.baomingStartTime;
        w.day1Time = m.day1Time;
    }
    // A new record is built for each message instead of changing the old one, so the lists start
    // empty and no bout or mail from an earlier message lingers. It is put in place only at the
    // end, when every field is filled.
    auto r = std::make_shared<RedPointReads::WeiMian>();
    r->baoming = m.data.baoming;
    r->index = m.data.index;
    r->battleTime = m.data.battleTime;
    r->tiaozhengcishu = m.data.tiaozhengcishu;
    r->jifens = m.data.jifens;
    r->rewards = m.data.rewards;
    // Only the fields listed here are copied, in the order in which the red dot's own struct
    // declares them. Reordering that struct without this line would mix up values of the same
    // type.
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2, b->roleId1, b->roleId2});
    for (const auto& mail : m.weiMianEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    r->baomingStartTime = m.baomingStartTime;
    r->day1Time = m.day1Time;
    r->startTime1 = m.startTime1;
    r->endTime1 = m.endTime1;
    // Evenings are counted from 1 but the array from 0, so evening 1 goes to slot 0 and evening 6
    // to slot 5.
    for (int k = 1; k <= 6; ++k) r->startTimes[k - 1] = m.EveningStart(k);
    r->juezhanDuration = m.juezhanDuration;
    // The function itself is handed over, not a time, so the reader gets a bout's time worked out
    // at the moment it asks.
    r->GetYaZhuTime = &YaZhuTime;
    RedPointReads::Get().weiMian = std::move(r);
}

// Asks for the season state, then all bouts, then all mails. The answers come back through the
// routes set in RegisterPlaneWarModels. Without a running GameMain nothing is sent and nothing is
// queued for later.
void SendStart() {
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    WeiMianZhanDataPacket state;
    gm->Send(state);
    WeiMianZhanBiWuPacket bouts;
    bouts.operate = WeiMianZhanBiWuPacket::GETALLDATA;
    gm->Send(bouts);
    WeiMianZhanEmailPacket mails;
    mails.operate = WeiMianZhanEmailPacket::GETALLDATA;
    gm->Send(mails);
}

// Runs against a given pool and must run once per pool: a second run would add the start request
// again and chain each route to its own first copy, so every update would be applied twice.
void RegisterPlaneWarModels(DataPool& pool) {
    pool.factories.weiMianZhanModel = [] { return MakeOwnedService<WeiMianZhanModel>(); };
    // After the camp war, once the plane war is open.
    pool.AddStartRequest({.place = 60, .gate = [](const StartProgress& p) { return p.Past(600); }, .send = &SendStart});
    using M = WeiMianZhanModel;
    // Each message number is paired with the model method that takes its payload. A new message
    // needs one more row here, and a change to the hub condition in the loop if the hub or red
    // dots depend on it.
    const std::pair<int, void (M::*)(const nlohmann::json&)> routes[] = {
        {M::kPdBattle, &M::UpdateBattle}, {M::kPdEmail, &M::UpdateEmail},         {M::kPdBiWu, &M::UpdateBiWu},
        {M::kPdData, &M::UpdateData},     {M::kPdMingRenTang, &M::UpdateMingRenTang}, {M::kPdIndexTime, &M::UpdateIndexTime},
        {M::kPdLogs, &M::UpdateLogs}};
    for (const auto& route : routes) {
        // named copies: a lambda cannot capture a structured binding on every compiler we build with
        const int pd = route.first;
        const auto op = route.second;
        auto it = pool.routes.find(pd);
        // A handler already registered for this number is kept and called after ours. Only
        // handlers registered before this point are found, so the order of feature registrations
        // decides who is chained.
        std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
        // State, bout and mail messages refresh the hub copies. The other four update the model
        // alone.
        const bool hub = pd == M::kPdData || pd == M::kPdBiWu || pd == M::kPdEmail;
        // Everything is captured by value because the loop's locals are gone by the time a message
        // arrives.
        pool.SetRoute(pd, [then, op, hub](DataPool& p, const nlohmann::json& msg) {
            // Without a model the route ends here, so the chained handler is not called either.
            if (!p.weiMianZhanModel) return;
            (p.weiMianZhanModel.get()->*op)(msg);
            // The copy comes after the model update, so it holds the new values, and before the
            // chained handler, so that one already sees the refreshed hub data.
            if (hub) CopyToHub(*p.weiMianZhanModel);
            if (then) (*then)(p, msg);
        });
    }
}

// Covers the result panels as well as the selection screens.
void RegisterSelection(plat::ComponentRegistry& registry) {
    registry.Register<WeiMianZhanXuanBaPanel>();
    registry.Register<WeiMianZhanXuanBaBar>();
    registry.Register<WeiMianZhanXuanBaBox>();
    registry.Register<WeiMianZhanVSBar>();
    registry.Register<WeiMianZhanVSPanel>();
    registry.Register<WeiMianZhanXuanBaVSPanel>();
    registry.Register<WeiMianZhanXuanBaVSBar>();
    registry.Register<WeiMianZhanXuanBaVSInfoPanel>();
    registry.Register<WeiMianZhanTiaoZhanPanel>();
    registry.Register<WeiMianZhanTiaoZhanCellIcon>();
    registry.Register<WeiMianZhanTiaoZhanZhengRongChangePanel>();
    registry.Register<WeiMianZhanTiaoZhanHeroSelectPanel>();
    registry.Register<WeiMianZhanTiaoZhanHeroBar>();
    registry.Register<WeiMianZhanTiaoZhanCell>();
    registry.Register<WeiMianZhanProcessResultPanel>();
    registry.Register<WeiMianZhanResultPanel>();
    registry.Register<WeiMianJiFenZhanKuangPanel>();
    registry.Register<WeiMianShangCiZhanKuangPanel>();
}

void RegisterFinals(plat::ComponentRegistry& registry) {
    registry.Register<WeiMianZhanJueZhanPanel>();
    registry.Register<WeiMianZhanJueZhanBar>();
    registry.Register<WeiMianZhanZuiJiaPanel>();
    registry.Register<WeiMianZhanYaZhuPanel>();
    registry.Register<WeiMianZhanYaZhuInfoPanel>();
    registry.Register<WeiMianZhanYaZhuInfoBar>();
    registry.Register<WeiMianZhanEmailRewardPanel>();
}

void RegisterSeason(plat::ComponentRegistry& registry) {
    registry.Register<WeiMianZhanBenFuRankPanel>();
    registry.Register<WeiMianZhanChengHaoBar>();
    registry.Register<WeiMianZhanChengHaoPanel>();
    registry.Register<WeiMianZhanChengHaoUpgradePanel>();
    registry.Register<WeiMianZhanMingRenTangBar>();
    registry.Register<WeiMianZhanMingRenTangHeroBar>();
    registry.Register<WeiMianZhanMingRenTangHistoryBar>();
    registry.Register<WeiMianZhanMingRenTangPanel>();
    registry.Register<WeiMianZhanRankRewardPanel>();
    registry.Register<WeiMianZhanRankingBar>();
    registry.Register<WeiMianZhanRankingPanel>();
}

} // namespace

// The screens are registered on every call, whereas the block at the end runs only on the first.
void RegisterPlaneWar() {
    plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
    registry.Register<WeiMianZhanBaoMingPanel>();
    registry.Register<WeiMianZhanBaoMingFirstPanel>();
    registry.Register<WeiMianZhanBuZhenPanel>();
    registry.Register<WeiMianZhanBuZhenCellIcon>();
    registry.Register<WeiMianZhanHeroSelectPanel>();
    registry.Register<WeiMianZhanBuZhenHeroBar>();
    registry.Register<WeiMianZhanBuZhenCell>();
    registry.Register<WeiMianHeroDetailPanel>();
    registry.Register<WeiMianHeroDetailListPanel>();
    registry.Register<WeiMianHeroDetailListBar>();
    registry.Register<WeiMianHeroDetailListCell>();
    RegisterSelection(registry);
    RegisterFinals(registry);
    RegisterSeason(registry);
    // The chat stands below the plane war: its camp tags show while the war's window runs.
    ChatHooks::hooks.planeWarOpen = [](int64_t now) {
        // The model is looked up on each call because it may not exist yet, in which case the war
        // counts as closed. Both limits are offsets from day1Time and both are exclusive: with
        // day1Time 1000, endTime1 200 and endTime 900, the answer is true from 1201 to 1899.
        const WeiMianZhanModel* m = DataPool::instance ? DataPool::instance->weiMianZhanModel.get() : nullptr;
        return m && m->day1Time + m->endTime1 < now && now < m->day1Time + m->endTime;
    };
    // The initializer of a function-local static runs once however often the function is called,
    // which keeps the model registration from being queued twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterPlaneWarModels);
        RoundResultPanel::FillFromBattle(PANEL_ID::WeiMianZhanProcessResultPanel);
        return true;
    }();
    (void)once;
}
