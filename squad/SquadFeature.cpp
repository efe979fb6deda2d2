/*
 * Wires the squads and the assist heroes into the client in two phases. The component phase
 * registers the screens and fills the callback slots through which other layers read this data;
 * those callbacks look up the current model each time they run, so they can be installed before a
 * model exists. The data phase sets the model factories and the routes that feed incoming messages
 * to the models. Routes that change squad, task or assist state then publish a fresh snapshot in
 * HubReads, which stays as it was until the next copy.
 */
#include "squad/SquadFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenReads.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "shop/ranking/RankRowUi.h"
#include "social/chat/ChatHooks.h"
#include "squad/assist/ZhuZhanCell.h"
#include "squad/assist/ZhuZhanConfirmPanel.h"
#include "squad/assist/ZhuZhanHeroBar.h"
#include "squad/assist/ZhuZhanHeroCell.h"
#include "squad/assist/ZhuZhanHeroChoosePanel.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanPanel.h"
#include "squad/assist/ZhuZhanSelectHeroBar.h"
#include "squad/assist/ZhuZhanSelectHeroPanel.h"
#include "squad/assist/ZhuZhanTaskPanel.h"
#include "squad/assist/ZhuZhanZhuanShuInfoPanel.h"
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
#include "squad/station/ZuDuiRenMingPanel.h"
#include "squad/station/ZuDuiZongLanCell.h"
#include "squad/station/ZuDuiZongLanPanel.h"
#include "squad/task/ZuDuiTaskBar.h"
#include "squad/task/ZuDuiTaskHeroBar.h"
#include "squad/task/ZuDuiTaskHeroCell.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"
#include "squad/task/ZuDuiTaskPanel.h"
#include "ui/panels/UIManager.h"

namespace {

// The tipData.successType that marks a success package as one for the coin report; the route
// further down ignores the other types.
constexpr int kGroupResult = 21;

// The hub's red dots read a copy of what they test.
void CopyZuDui(const ZuDuiModel& m) {
    // A new object is filled on each call and published only by the last line, so a reader that
    // kept the earlier shared pointer still holds a complete older snapshot.
    auto r = std::make_shared<HubReads::ZuDui>();
    for (const ZuDuiTaskVo& t : m.cells) r->cells.push_back({t.workHeros, t.reward, t.endTime});
    r->squadId = m.junTuanInfoVo.id;
    // Only the number of requests is copied, not the requests themselves.
    r->requests = int32_t(m.junTuanInfoVo.requests.size());
    const ZuDuiRoleVo* leader = m.junTuanInfoVo.GetLeader();
    // A squad without a leader gives an empty name, so the null pointer never leaves this
    // function.
    r->leaderName = leader ? leader->name : std::string();
    r->outGroupTime = m.outGroupTime;
    r->mapId = m.mapId;
    // Maps count from 1 and the current one is left out, so entry i belongs to map i + 1. With
    // mapId 4 the list holds the heroes of maps 1, 2 and 3; with mapId 1 or less it is empty.
    for (int32_t map = 1; map < m.mapId; ++map) r->mapHeros.push_back(m.GetMapHero(map));
    HubReads::Get().zuDui = std::move(r);
}

// The hub's red dots read a copy of the assist records.
void CopyZhuZhan(const ZhuZhanModel& m) {
    auto r = std::make_shared<HubReads::ZhuZhan>();
    r->id = m.id;
    r->task = {m.task.id, m.task.num, m.task.tip};
    // The braces fill the target cell by position, so the order of these values must match its
    // declaration. The slot indexes are rebuilt from an iterator range, which lets the two sides
    // use different container types.
    for (const ZhuZhanVo& vo : m.zuzhanHeros)
        r->cells.push_back({vo.heroTemplateId, vo.taskProgress, {vo.posHeroIndexs.begin(), vo.posHeroIndexs.end()}, vo.heros});
    HubReads::Get().zhuzhan = std::move(r);
}

} // namespace

// A phase without a case here does nothing, so the function can be called for each phase in turn.
void RegisterSquadFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
        // The squads, and what the lower layers read of them.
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
        UIManager::hooks.squadName = [] {
            const ZuDuiModel* m = ZuDuiModel::Current();
            return m ? m->junTuanInfoVo.name : std::string();
        };
        // The copy follows the clear at once; otherwise the red dots would go on testing the
        // values from before it. Without a model nothing is cleared and the old copy stays.
        UIManager::hooks.clearSquad = [] {
            if (ZuDuiModel* m = ZuDuiModel::Current()) {
                m->NoneJunTuan();
                CopyZuDui(*m);
            }
        };
        // Hands out a copy of the list, so the caller may keep it while the model changes. No
        // model gives an empty list.
        HeroCraftHooks::hooks.zuDuiTemplates = [] {
            const ZuDuiModel* m = ZuDuiModel::Current();
            return m ? m->heroTemplateIds : std::vector<int32_t>{};
        };
        // The chat stands below the squads: it reads the player's squad for its squad channel and
        // hands an invite link's tap to the squads, which check and confirm the application.
        ChatHooks::hooks.squad = [] {
            // Without a model the view goes back with its default values. With a model but no
            // leader, only the leader field keeps its default.
            SquadView v;
            const ZuDuiModel* m = ZuDuiModel::Current();
            if (!m) return v;
            v.id = m->junTuanInfoVo.id;
            v.name = m->junTuanInfoVo.name;
            if (const ZuDuiRoleVo* leader = m->junTuanInfoVo.GetLeader()) v.leader = leader->name;
            for (const ZuDuiRoleVo& r : m->junTuanInfoVo.roles) v.members.push_back(r.name);
            return v;
        };
        ChatHooks::hooks.requestSquadIn = [](int32_t squadId, const std::string& name) { ZuDuiJoinLink::RequestIn(squadId, name); };
        // The rankings mark the player's squad mates by name.
        RankRowUi::squadRoster = [] {
            // Built anew on each call, so a change in the roles shows the next time the rankings
            // ask.
            std::vector<std::string> names;
            if (const ZuDuiModel* m = ZuDuiModel::Current())
                for (const ZuDuiRoleVo& r : m->junTuanInfoVo.roles) names.push_back(r.name);
            return names;
        };

        // The assists and the squad tasks, and what the lower layers read of them.
        r.Register<ZhuZhanPanel>();
        r.Register<ZhuZhanCell>();
        r.Register<ZhuZhanConfirmPanel>();
        r.Register<ZhuZhanZhuanShuInfoPanel>();
        r.Register<ZhuZhanSelectHeroPanel>();
        r.Register<ZhuZhanSelectHeroBar>();
        r.Register<ZhuZhanHeroChoosePanel>();
        r.Register<ZhuZhanHeroBar>();
        r.Register<ZhuZhanHeroCell>();
        r.Register<ZhuZhanTaskPanel>();
        r.Register<ZuDuiZongLanPanel>();
        r.Register<ZuDuiZongLanCell>();
        r.Register<ZuDuiRenMingPanel>();
        r.Register<ZuDuiTaskPanel>();
        r.Register<ZuDuiTaskBar>();
        r.Register<ZuDuiTaskInfoPanel>();
        r.Register<ZuDuiTaskHeroBar>();
        r.Register<ZuDuiTaskHeroCell>();
        ShenQiHooks::hooks.hasAssistHero = [](int templateId) {
            const ZhuZhanModel* m = ZhuZhanModel::Current();
            return m && !m->GetHerosVo(templateId).empty();
        };
        // The line-up's slot marks. Assisting heroes stand in no hero list: their record holds them.
        BuZhenReads::hooks.zuZhan = [](int32_t id) -> std::optional<BuZhenReads::ZuZhan> {
            const ZhuZhanModel* m = ZhuZhanModel::Current();
            const ZhuZhanVo* vo = m ? m->GetZuZhan(id) : nullptr;
            // A missing model and a missing record both give nullopt, which the caller can tell
            // from a record whose slots are all empty.
            if (!vo) return std::nullopt;
            BuZhenReads::ZuZhan out{{vo->posHeroIndexs.begin(), vo->posHeroIndexs.end()}, {}};
            // Slots with an index of 0 or less, and those whose lookup finds no hero, are skipped.
            // The hero list is therefore packed: indexes 7, 0, 9 stay three entries in the first
            // list but give at most two heroes, so equal positions in the two lists need not
            // belong together.
            for (int32_t index : vo->posHeroIndexs)
                if (auto h = index > 0 ? vo->GetHeroVo(index) : nullptr) out.heros.push_back(h);
            return out;
        };
        // The PvP line-up editors find the player's heroes lent out as assists in the same records.
        PvpBuZhenHooks::hooks.zhuZhanHero = [](int32_t heroIndex) -> std::shared_ptr<HeroVo> {
            const ZhuZhanModel* m = ZhuZhanModel::Current();
            return m ? m->GetHeroVo(heroIndex) : nullptr;
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // This only stores how to make the model. The routes below test the pointer because a
        // message may come in while there is none, and it is then dropped.
        pool.factories.zuDuiModel = [] { return MakeOwnedService<ZuDuiModel>(); };
        pool.SetRoute(ZuDuiModel::kTaskPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.zuDuiModel) return;
            p.zuDuiModel->UpdateTask(m);
            // Copied after the update, so that the red dots test the new state and not the one
            // before this message.
            CopyZuDui(*p.zuDuiModel);
        });
        pool.SetRoute(Opcodes::RESPONSE_GROUP_INFO, [](DataPool& p, const nlohmann::json& m) {
            if (!p.zuDuiModel) return;
            p.zuDuiModel->UpdateJunTuanInfo(m);
            CopyZuDui(*p.zuDuiModel);
            // The name is read back from the model after the update, so the report gets it as this
            // message left it.
            ZuDuiCoinReport::OnSquad(p.zuDuiModel->junTuanInfoVo.name);
        });
        // This route publishes no hub copy; what it updates stays in the model.
        pool.SetRoute(ZuDuiModel::kListPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.zuDuiModel) p.zuDuiModel->UpdateJtList(m);
        });
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) {
            // The message itself is unused: the result is read from tipData, which must already be
            // filled when this handler runs. Type 21 passes param1 on to the report, while type
            // 20, for example, is ignored.
            if (p.tipData.successType == kGroupResult) ZuDuiCoinReport::OnGroupResult(p.tipData.param1);
        });

        // The assists.
        pool.factories.zhuzhanModel = [] { return MakeOwnedService<ZhuZhanModel>(); };
        pool.SetRoute(ZhuZhanModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.zhuzhanModel) return;
            // Update first, then copy: the snapshot is built from the model's records as they
            // stand at that moment.
            p.zhuzhanModel->Update(m);
            CopyZhuZhan(*p.zhuzhanModel);
        });
        break;
    }
    }
}
