/*
 * Plugs the expedition screens and models into the rest of the program, one registration phase at
 * a time. The component phase registers the screen types and hands small query functions to the
 * battle, hero and PvP code. The data phase gives the player-data pool its model factories and
 * message routes. A model's route updates that model and then publishes a copy of what the hub
 * needs through CopyToHub, so the hub's red dots work from HubReads instead of the models. The
 * copies are only as fresh as the last routed message.
 */
#include "expedition/ExpeditionFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "expedition/exploration/TanSuoBar.h"
#include "expedition/exploration/TanSuoCell.h"
#include "expedition/exploration/TanSuoChoice.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPanel.h"
#include "expedition/exploration/TanSuoResultBar.h"
#include "expedition/exploration/TanSuoResultPanel.h"
#include "expedition/maze/PandoraInfoPanel.h"
#include "expedition/maze/PandoraPanel.h"
#include "expedition/maze/SphinxBuffPanel.h"
#include "expedition/maze/SphinxInfoPanel.h"
#include "expedition/maze/SphinxPanel.h"
#include "expedition/maze/TempleOfTheLightPanel.h"
#include "expedition/maze/YuanZhengBattleInfoPanel.h"
#include "expedition/maze/YuanZhengBuZhenBar.h"
#include "expedition/maze/YuanZhengBuZhenCell.h"
#include "expedition/maze/YuanZhengBuZhenHero.h"
#include "expedition/maze/YuanZhengBuZhenHeroInfo.h"
#include "expedition/maze/YuanZhengBuZhenPanel.h"
#include "expedition/maze/YuanZhengBuffBar.h"
#include "expedition/maze/YuanZhengBuffIcon.h"
#include "expedition/maze/YuanZhengBuffPanel.h"
#include "expedition/maze/YuanZhengDamageInfoPanel.h"
#include "expedition/maze/YuanZhengEventBar.h"
#include "expedition/maze/YuanZhengEventCell.h"
#include "expedition/maze/YuanZhengHeroCell.h"
#include "expedition/maze/YuanZhengHeroChoosePanel.h"
#include "expedition/maze/YuanZhengHeroSimpleCell.h"
#include "expedition/maze/YuanZhengInfoPanel.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPanel.h"
#include "expedition/maze/YuanZhengReviveHeroBar.h"
#include "expedition/maze/YuanZhengRevivePanel.h"
#include "expedition/maze/YuanZhengRewardPanel.h"
#include "expedition/tower/WuJinBar.h"
#include "expedition/tower/WuJinInfo.h"
#include "expedition/tower/WuJinPanel.h"
#include "expedition/tower/WuJingModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/lineup/PvpBuZhenHooks.h"

namespace {

// What the hub's maze red dot reads of the run.
void CopyToHub(const YuanZhengModel& m) {
    // Filled completely before it replaces the hub's previous object, so the hub doesn't get to
    // see a half-written copy.
    auto reads = std::make_shared<HubReads::YuanZheng>();
    reads->times = m.times;
    reads->start = m.start;
    // The list is copied into a vector of its own, so later changes to the model's hps reach the
    // hub only with the next CopyToHub.
    reads->hps = std::make_shared<std::vector<int32_t>>(m.hps);
    reads->step = m.step;
    reads->hadStep = m.hadStep;
    HubReads::Get().yuanZheng = std::move(reads);
}

// What the hub's exploration red dot reads: the squads' start times and every hero out.
void CopyToHub(const TanSuoModel& m) {
    auto reads = std::make_shared<HubReads::TanSuo>();
    // The squads keep their own entries, while their heroes are flattened into one list: squads
    // with heroes {3, 5} and {8} give two cells and the hero list {3, 5, 8}.
    for (const TanSuoVo& vo : m.cells) {
        reads->cells.push_back({vo.id, vo.startTime});
        reads->heroIndexs.insert(reads->heroIndexs.end(), vo.heroIndexs.begin(), vo.heroIndexs.end());
    }
    HubReads::Get().tansuo = std::move(reads);
}

void CopyToHub(const WuJingModel& m) {
    // Only these two values go to the hub. The tower's attackTime isn't part of the copy; the
    // battle result asks for it through a hook.
    auto reads = std::make_shared<HubReads::WuJin>();
    reads->saodangTime = m.saodangTime;
    reads->level = m.level;
    HubReads::Get().wuJin = std::move(reads);
}

// Answers for the hero and PvP hooks. Without an exploration model nobody counts as out, so their
// lists hide no one on this account.
bool OnTanSuo(int32_t heroIndex) {
    const TanSuoModel* squads = TanSuoModel::Current();
    return squads && squads->HaveHero(heroIndex);
}

} // namespace

void RegisterExpeditionFeature(FeaturePhase phase) {
    // Phases without a case here need nothing from the expedition and pass through without effect.
    switch (phase) {
    case FeaturePhase::Components: {
        // The types go into the global registry, so this phase needs no model and no player data.
        // A new expedition screen, bar or cell needs its own line in this list.
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<YuanZhengPanel>();
        registry.Register<YuanZhengInfoPanel>();
        registry.Register<YuanZhengEventBar>();
        registry.Register<YuanZhengEventCell>();
        registry.Register<YuanZhengHeroCell>();
        registry.Register<YuanZhengHeroSimpleCell>();
        registry.Register<YuanZhengBattleInfoPanel>();
        registry.Register<YuanZhengBuffPanel>();
        registry.Register<YuanZhengBuffBar>();
        registry.Register<YuanZhengBuffIcon>();
        registry.Register<YuanZhengRewardPanel>();
        registry.Register<TempleOfTheLightPanel>();
        registry.Register<PandoraInfoPanel>();
        registry.Register<PandoraPanel>();
        registry.Register<SphinxPanel>();
        registry.Register<SphinxInfoPanel>();
        registry.Register<SphinxBuffPanel>();
        registry.Register<YuanZhengHeroChoosePanel>();
        registry.Register<YuanZhengBuZhenPanel>();
        registry.Register<YuanZhengBuZhenHero>();
        registry.Register<YuanZhengBuZhenHeroInfo>();
        registry.Register<YuanZhengBuZhenBar>();
        registry.Register<YuanZhengBuZhenCell>();
        registry.Register<YuanZhengDamageInfoPanel>();
        registry.Register<YuanZhengRevivePanel>();
        registry.Register<YuanZhengReviveHeroBar>();
        registry.Register<WuJinPanel>();
        registry.Register<WuJinBar>();
        registry.Register<WuJinInfo>();
        registry.Register<TanSuoPanel>();
        registry.Register<TanSuoBar>();
        registry.Register<TanSuoCell>();
        registry.Register<TanSuoResultPanel>();
        registry.Register<TanSuoResultBar>();
        // The battle viewer shows the tower's buff of the last attack; its result reads today's
        // challenges to end a continuous run at the daily limit.
        BattlePanel2Hooks::hooks.lastBuff = [] { return WuJinPanel::LastBuff; };
        // The model is looked up when the battle result asks, not at registration, so the hook can
        // be installed before a model exists and follows a later replacement. Without a model the
        // answer is 0 challenges.
        BattlePanel::resultHooks.wuJinAttackTime = [] {
            const WuJingModel* m = WuJingModel::Current();
            return m ? m->attackTime : 0;
        };
        // The growth pickers and the PvP line-up editors keep heroes out on a squad out of their lists.
        HeroCraftHooks::hooks.onTanSuo = &OnTanSuo;
        // The same function as for the growth pickers, so both features agree on which heroes are
        // out.
        PvpBuZhenHooks::hooks.tanSuoHaveHero = &OnTanSuo;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Only the way to build the model is stored here. The routes below therefore take the
        // model from the pool for each message and drop the message if there is none yet.
        pool.factories.yuanzhengModel = [] { return MakeOwnedService<YuanZhengModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_YUANZHENG, [](DataPool& p, const nlohmann::json& m) {
            if (!p.yuanzhengModel) return;
            // The update has to come before the copy; the other way round the hub would show the
            // state before this message and lag one message behind.
            p.yuanzhengModel->UpdateYuanZheng(m);
            CopyToHub(*p.yuanzhengModel);
        });
        // A second message for the same model, applied by UpdateBuZhen. It refreshes the whole hub
        // copy too, since that copy holds values from the model as it stands after either message.
        pool.SetRoute(YuanZhengModel::kPdBuZhen, [](DataPool& p, const nlohmann::json& m) {
            if (!p.yuanzhengModel) return;
            p.yuanzhengModel->UpdateBuZhen(m);
            CopyToHub(*p.yuanzhengModel);
        });
        // The exploration model: its single message refreshes the squads, and with them the start
        // times and the list of heroes that the hub reads.
        pool.factories.tansuoModel = [] { return MakeOwnedService<TanSuoModel>(); };
        pool.SetRoute(TanSuoModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.tansuoModel) return;
            // Both steps run within the route, so the hub copy matches the model by the time the
            // route returns.
            p.tansuoModel->Update(m);
            CopyToHub(*p.tansuoModel);
        });
        // The exploration choice holds plain pointers to hero records: a removed hero leaves it at
        // once, after the hero model's own step, also while no exploration screen is open.
        pool.AddRoute(Opcodes::RESPONSE_HERO_REMOVE, [](DataPool&, const nlohmann::json&) { TanSuoChoice::Clean(); });
        // The tower model follows the same pattern as the other two: a factory, and a route that
        // ignores messages while there is no model.
        pool.factories.wuJingModel = [] { return MakeOwnedService<WuJingModel>(); };
        pool.SetRoute(WuJingModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.wuJingModel) return;
            p.wuJingModel->Update(m);
            // Replaces the hub's tower copy as a whole, so saodangTime and level come from the
            // same message state.
            CopyToHub(*p.wuJingModel);
        });
        break;
    }
    }
}
