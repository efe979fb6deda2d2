/*
 * Plugs the dungeon and boss features into the two global registries. RegisterDungeons queues
 * RegisterModels in DataPool's feature list and registers the screen components at once. When
 * RegisterModels is run on a pool, it sets a factory for each model and a route from each message
 * number to the model method that takes it. The routes find their model through the pool at the
 * time a message comes in, so neither factories nor routes need a model to exist when they are
 * set.
 */
#include "campaign/dungeon/RegisterDungeons.h"

#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossBattleInfoPanel.h"
#include "campaign/boss/BossBattlePanel.h"
#include "campaign/boss/BossHuoDongPanel.h"
#include "campaign/boss/BossInfoPanel.h"
#include "campaign/boss/BossRankingBar.h"
#include "campaign/boss/BossRankingPanel.h"
#include "campaign/boss/BossSkillRow.h"
#include "campaign/boss/ShuangMianBossPanel.h"
#include "campaign/boss/ShuangMianBossRankingPanel.h"
#include "campaign/dungeon/RiChangFuBenPanel.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "campaign/dungeon/SpecialFuBenBar.h"
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"
#include "campaign/dungeon/SpecialFuBenPanel.h"
#include "campaign/dungeon/SpecialFubenDifficultBar.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/dungeon/EverydayFuBenBar.h"
#include "campaign/dungeon/EverydayFuBenPanel.h"
#include "campaign/dungeon/EverydayFubenDifficultBar.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/DataPool.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// Captures a pointer to a DataPool member and a pointer to a model method, not a model. The pool
// is passed in with each message, so one route serves whichever model the slot holds at that
// moment, and an empty slot drops the message.
template <class Model, class Op>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot, Op op) {
    return [slot, op](DataPool& p, const nlohmann::json& m) {
        if (Model* model = (p.*slot).get()) (model->*op)(m);
    };
}

void RegisterModels(DataPool& pool) {
    // Each factory only describes how to make its model; nothing is created here. A new model
    // needs both a factory here and a route below, or it either stays empty or never gets its
    // messages.
    pool.factories.fubenHuoDongModel = [] { return MakeOwnedService<FubenHuoDongModel>(); };
    pool.factories.fubenTeShuModel = [] { return MakeOwnedService<FubenTeShuModel>(); };
    pool.factories.bossModel = [] { return MakeOwnedService<BossModel>(); };
    pool.factories.bossHuoDongModel = [] { return MakeOwnedService<BossHuoDongModel>(); };
    pool.factories.shuangMianBossHuoDongModel = [] { return MakeOwnedService<ShuangMianBossHuoDongModel>(); };
    pool.SetRoute(FubenHuoDongModel::kPd, ModelRoute(&DataPool::fubenHuoDongModel, &FubenHuoDongModel::Update));
    pool.SetRoute(FubenTeShuModel::kPd, ModelRoute(&DataPool::fubenTeShuModel, &FubenTeShuModel::Update));
    // The boss models take two messages each, one for the boss and one for the player's own data,
    // so two routes share a slot and differ in the method called.
    pool.SetRoute(BossModel::kBossPd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateBossData));
    pool.SetRoute(BossModel::kMePd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateMeData));
    pool.SetRoute(BossHuoDongModel::kBossPd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateBossData));
    pool.SetRoute(BossHuoDongModel::kMePd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateMeData));
    pool.SetRoute(ShuangMianBossHuoDongModel::kBossPd,
                  ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateBossData));
    pool.SetRoute(ShuangMianBossHuoDongModel::kMePd,
                  ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateMeData));
}

} // namespace

void RegisterDungeons() {
    // A second call would queue RegisterModels twice and register each component again.
    static bool done = false;
    if (done) return;
    done = true;
    // Only stores the function; the models and routes are set up when the list is run on a pool.
    DataPool::featureRegistrations.push_back(RegisterModels);
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    // List rows are registered as well as panels: EverydayFuBenPanel adds its rows by prefab path
    // and never names their component type.
    r.Register<EverydayFuBenPanel>();
    r.Register<EverydayFuBenBar>();
    r.Register<EverydayFubenDifficultBar>();
    r.Register<SpecialFuBenPanel>();
    r.Register<SpecialFuBenBar>();
    r.Register<SpecialFubenDifficultBar>();
    r.Register<SpecialFuBenInfoPanel>();
    r.Register<RiChangPanel>();
    r.Register<RiChangFuBenPanel>();
    r.Register<BossBattlePanel>();
    r.Register<BossInfoPanel>();
    r.Register<BossSkillRow>();
    r.Register<BossBattleInfoPanel>();
    r.Register<BossHuoDongPanel>();
    r.Register<BossRankingPanel>();
    r.Register<BossRankingBar>();
    r.Register<ShuangMianBossPanel>();
    r.Register<ShuangMianBossRankingPanel>();
}
