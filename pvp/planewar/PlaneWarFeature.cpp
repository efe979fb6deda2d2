/*
 * Hooks the plane war into the program in two phases. The Components phase registers the panel and
 * widget types, gives the chat its test for the war's window and sets up the process result panel.
 * The DataPool phase supplies the model's factory, its start request and the handlers for its
 * messages. Both the chat test and the handlers look the model up when they run, so they may be
 * installed before it exists. A phase without a case here does nothing.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"
#include "pvp/planewar/model/WeiMianZhanHubCopy.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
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
#include "pvp/planewar/result/WeiMianJiFenZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianShangCiZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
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
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroBar.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroSelectPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSPanel.h"
#include "pvp/replay/RoundResultPanel.h"
#include "social/chat/ChatHooks.h"

// The plane war: sign-up, selection, finals and the season.
void RegisterPlaneWarFeature(FeaturePhase phase) {
    switch (phase) {
    // This phase needs no model: it registers types and installs a callback that copes with a
    // missing one.
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // Registration is by type, one line for each; a component added to this feature needs its
        // own line here. This first group covers sign-up, line-up and hero details.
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
        // The selection rounds.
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
        // The result panels are registered with the selection rounds, and the process result panel
        // among them is named again at the end of this phase.
        registry.Register<WeiMianZhanProcessResultPanel>();
        registry.Register<WeiMianZhanResultPanel>();
        registry.Register<WeiMianJiFenZhanKuangPanel>();
        registry.Register<WeiMianShangCiZhanKuangPanel>();
        // The finals and their bets.
        registry.Register<WeiMianZhanJueZhanPanel>();
        registry.Register<WeiMianZhanJueZhanBar>();
        registry.Register<WeiMianZhanZuiJiaPanel>();
        registry.Register<WeiMianZhanYaZhuPanel>();
        registry.Register<WeiMianZhanYaZhuInfoPanel>();
        registry.Register<WeiMianZhanYaZhuInfoBar>();
        registry.Register<WeiMianZhanEmailRewardPanel>();
        // The season's rankings, titles and hall of fame.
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
        // The chat stands below the plane war: its camp tags show while the war's window runs.
        ChatHooks::hooks.planeWarOpen = [](int64_t now) {
            // The model is fetched on each call and not captured, so the test follows whatever the
            // pool holds at that moment. Without a pool or a model the window counts as closed.
            const WeiMianZhanModel* m = DataPool::instance ? DataPool::instance->weiMianZhanModel.get() : nullptr;
            // Both times are offsets from day1Time and both ends are excluded. With day1Time 1000,
            // endTime1 100 and endTime 500, the window holds for 1101 to 1499, but not for 1100 or
            // 1500.
            return m && m->day1Time + m->endTime1 < now && now < m->day1Time + m->endTime;
        };
        RoundResultPanel::FillFromBattle(PANEL_ID::WeiMianZhanProcessResultPanel);
        break;
    }
    // The pool gets everything it needs to build, request and update the model; the model itself
    // is not built by this code.
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Only the recipe is stored here. Until it has run, weiMianZhanModel can be null, which is
        // why the chat test and the routes check it.
        pool.factories.weiMianZhanModel = [] { return MakeOwnedService<WeiMianZhanModel>(); };
        // After the camp war, once the plane war is open.
        pool.AddStartRequest({.place = 60, .gate = [](const StartProgress& p) { return p.Past(600); }, .send = &WeiMianZhanModel::SendStart});
        using WM = WeiMianZhanModel;
        // Pairs each message number with the model method that reads it. All the methods share one
        // signature, so a single loop can install them; a new message needs a row here and a
        // method of the same shape.
        const std::pair<int, void (WM::*)(const nlohmann::json&)> weiMianRoutes[] = {
            {WM::kPdBattle, &WM::UpdateBattle}, {WM::kPdEmail, &WM::UpdateEmail},         {WM::kPdBiWu, &WM::UpdateBiWu},
            {WM::kPdData, &WM::UpdateData},     {WM::kPdMingRenTang, &WM::UpdateMingRenTang}, {WM::kPdIndexTime, &WM::UpdateIndexTime},
            {WM::kPdLogs, &WM::UpdateLogs}};
        for (const auto& route : weiMianRoutes) {
            // named copies: a lambda cannot capture a structured binding on every compiler we build with
            const int pd = route.first;
            // A pointer to a member function, not yet tied to an object; the model is supplied
            // when a message arrives.
            const auto op = route.second;
            // Decided once per route at registration. Data, BiWu and Email messages also refresh
            // the hub's copy; battle, MingRenTang, index time and log messages leave it as it is.
            const bool hub = pd == WM::kPdData || pd == WM::kPdBiWu || pd == WM::kPdEmail;
            // The route already set for this number is read while the lambda is being built,
            // before SetRoute takes the new one, so it can be chained and not lost. The captures
            // are by value because the loop's locals are gone by the time a message comes.
            pool.SetRoute(pd, [then = pool.RouteOf(pd), op, hub](DataPool& p, const nlohmann::json& msg) {
                // Without a model the message is dropped entirely: the chained handler is not
                // called either.
                if (!p.weiMianZhanModel) return;
                (p.weiMianZhanModel.get()->*op)(msg);
                // The copy must follow the update, or the hub would receive the state from before
                // this message.
                if (hub) CopyToHub(*p.weiMianZhanModel);
                // The earlier handler runs last, so it sees both the updated model and, for the
                // three hub messages, the refreshed copy. It is skipped when the number had no
                // route before.
                if (then) (*then)(p, msg);
            });
        }
        break;
    }
    }
}
