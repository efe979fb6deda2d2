/*
 * Connects the squad features to the game: screens to the component registry, the model and its
 * routes to DataPool, and hooks through which the interface, hero craft, chat and rankings read
 * the squad. Task and squad messages update ZuDuiModel and then renew the copy that the red dots
 * read. The hooks keep no squad data and ask for the current model at each call.
 */
#include "squad/RegisterSquad.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/ranking/RankRowLook.h"
#include "social/chat/ChatHooks.h"
#include "squad/assist/RegisterAssist.h"
#include "squad/model/ZuDuiCoinReport.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/panels/ZuDuiCreateTeamPanel.h"
#include "squad/panels/ZuDuiFriendBar.h"
#include "squad/panels/ZuDuiFriendPanel.h"
#include "squad/panels/ZuDuiGongGaoPanel.h"
#include "squad/panels/ZuDuiInfoBar.h"
#include "squad/panels/ZuDuiInfoPanel.h"
#include "squad/panels/ZuDuiJoinLink.h"
#include "squad/panels/ZuDuiMapCell.h"
#include "squad/panels/ZuDuiRenamePanel.h"
#include "squad/panels/ZuDuiRequestBar.h"
#include "squad/panels/ZuDuiSearchBar.h"
#include "squad/panels/ZuDuiSearchPanel.h"
#include "squad/panels/ZuDuiShenHePanel.h"
#include "squad/panels/ZuDuiSubListPanel.h"
#include "squad/panels/ZuDuiTeamBar.h"
#include "squad/panels/ZuDuiTeamPanel.h"
#include "squad/panels/ZuDuiZhanPanel.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr int kGroupResult = 21;

// The hub's red dots read a copy of what they test.
void CopyReads(const ZuDuiModel& m) {
    auto r = std::make_shared<RedPointReads::ZuDui>();
    for (const ZuDuiTaskVo& t : m.cells) r->cells.push_back({t.workHeros, t.reward, t.endTime});
    r->squadId = m.junTuanInfoVo.id;
    r->requests = int32_t(m.junTuanInfoVo.requests.size());
    const ZuDuiRoleVo* leader = m.junTuanInfoVo.GetLeader();
    // A squad without a leader gives an empty name.
    r->leaderName = leader ? leader->name : std::string();
    r->outGroupTime = m.outGroupTime;
    r->mapId = m.mapId;
    // Covers the maps before the current one: mapId 4 stores the heroes of maps 1, 2 and 3 at
    // indexes 0, 1 and 2, and mapId 1 stores none.
    for (int32_t map = 1; map < m.mapId; ++map) r->mapHeros.push_back(m.GetMapHero(map));
    RedPointReads::Get().zuDui = std::move(r);
}

} // namespace

// Receives the pool to fill in, so it is queued in featureRegistrations by RegisterSquad and not
// called there. Every route that uses the model tests it first, and a message without a model is
// dropped.
void RegisterSquadModels(DataPool& pool) {
    pool.factories.zuDuiModel = [] { return MakeOwnedService<ZuDuiModel>(); };
    pool.SetRoute(ZuDuiModel::kTaskPd, [](DataPool& p, const nlohmann::json& m) {
        if (!p.zuDuiModel) return;
        p.zuDuiModel->UpdateTask(m);
        // Copied after the update so that the red dots see the tasks of this message.
        CopyReads(*p.zuDuiModel);
    });
    pool.SetRoute(ZuDuiModel::kInfoPd, [](DataPool& p, const nlohmann::json& m) {
        if (!p.zuDuiModel) return;
        p.zuDuiModel->UpdateJunTuanInfo(m);
        CopyReads(*p.zuDuiModel);
        // Reads the name after the update, so the report gets the squad as this message leaves it.
        ZuDuiCoinReport::OnSquad(p.zuDuiModel->junTuanInfoVo.name);
    });
    pool.SetRoute(ZuDuiModel::kListPd, [](DataPool& p, const nlohmann::json& m) {
        // Only the model changes here; the red dot copy stays as it is.
        if (p.zuDuiModel) p.zuDuiModel->UpdateJtList(m);
    });
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) {
        // Works from tipData and ignores the message itself, so tipData must already be filled
        // when this handler runs. Success types other than 21 are passed over.
        if (p.tipData.successType == kGroupResult) ZuDuiCoinReport::OnGroupResult(p.tipData.param1);
    });
}

// Uses the global registry, and hands the same one on to RegisterAssist.
void RegisterSquad() {
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<ZuDuiZhanPanel>();
    r.Register<ZuDuiMapCell>();
    r.Register<ZuDuiBOSSInfoPanel>();
    r.Register<ZuDuiTeamPanel>();
    r.Register<ZuDuiTeamBar>();
    r.Register<ZuDuiSubListPanel>();
    r.Register<ZuDuiInfoPanel>();
    r.Register<ZuDuiInfoBar>();
    r.Register<ZuDuiSearchPanel>();
    r.Register<ZuDuiSearchBar>();
    r.Register<ZuDuiCreateTeamPanel>();
    r.Register<ZuDuiRenamePanel>();
    r.Register<ZuDuiGongGaoPanel>();
    r.Register<ZuDuiRequestBar>();
    r.Register<ZuDuiShenHePanel>();
    r.Register<ZuDuiFriendPanel>();
    r.Register<ZuDuiFriendBar>();
    // The static's initializer runs a single time, so a repeated call does not queue the two model
    // registrations again. The component and hook calls around it do run again.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterSquadModels);
        DataPool::featureRegistrations.push_back(&RegisterAssistModels);
        return true;
    }();
    (void)once;
    RegisterAssist(r);
    RegisterSquadHooks();
}

// Assigns the hooks that let other features use the squad without including its model. Calling it
// again just replaces them with equal ones. With no current model, the reading hooks return an
// empty name, list or view.
void RegisterSquadHooks() {
    UIManager::hooks.squadName = [] {
        const ZuDuiModel* m = ZuDuiModel::Current();
        return m ? m->junTuanInfoVo.name : std::string();
    };
    UIManager::hooks.clearSquad = [] {
        if (ZuDuiModel* m = ZuDuiModel::Current()) {
            m->NoneJunTuan();
            // The squad is cleared locally, without passing through the info route, so the copy
            // must be renewed here or the red dots would keep the old squad's id and requests.
            CopyReads(*m);
        }
    };
    HeroCraftHooks::hooks.zuDuiTemplates = [] {
        const ZuDuiModel* m = ZuDuiModel::Current();
        return m ? m->heroTemplateIds : std::vector<int32_t>{};
    };
    // The chat stands below the squads: it reads the player's squad for its squad channel and
    // hands an invite link's tap to the squads, which check and confirm the application.
    ChatHooks::hooks.squad = [] {
        SquadView v;
        const ZuDuiModel* m = ZuDuiModel::Current();
        // The default view tells the chat that there is no squad data yet.
        if (!m) return v;
        v.id = m->junTuanInfoVo.id;
        v.name = m->junTuanInfoVo.name;
        // Without a leader the view keeps its default leader while id, name and members are still
        // filled.
        if (const ZuDuiRoleVo* leader = m->junTuanInfoVo.GetLeader()) v.leader = leader->name;
        for (const ZuDuiRoleVo& r : m->junTuanInfoVo.roles) v.members.push_back(r.name);
        return v;
    };
    ChatHooks::hooks.requestSquadIn = [](int32_t squadId, const std::string& name) { ZuDuiJoinLink::RequestIn(squadId, name); };
    // The rankings mark the player's squad mates by name.
    RankRowLook::squadRoster = [] {
        // Builds a new list at each call, so the rankings get the members as they are at that
        // moment.
        std::vector<std::string> names;
        if (const ZuDuiModel* m = ZuDuiModel::Current())
            for (const ZuDuiRoleVo& r : m->junTuanInfoVo.roles) names.push_back(r.name);
        return names;
    };
}
