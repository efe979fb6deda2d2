/*
 * Connects the boss screens to the program in two separate phases. The Components phase registers
 * the panels and row components. The DataPool phase gives the pool a factory for each of the three
 * models and routes each model's two messages to its update methods. The panels shown with these
 * models subscribe to the same message constants, so the data written by a route is what their
 * Show methods read.
 */
#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossBattleInfoPanel.h"
#include "campaign/boss/BossBattlePanel.h"
#include "campaign/boss/BossDamageBar.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossHuoDongPanel.h"
#include "campaign/boss/BossInfoPanel.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/BossRankingBar.h"
#include "campaign/boss/BossRankingPanel.h"
#include "campaign/boss/BossSkillRow.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossPanel.h"
#include "campaign/boss/ShuangMianBossRankingPanel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "platform/templates/ComponentRegistry.h"

// The world boss, the two boss events, their damage statistics and the reward box preview.
void RegisterBossFeature(FeaturePhase phase) {
    // Only these two phases have work here; a call for any other phase passes through without
    // effect.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The boss damage statistics the battle layer's result screen opens, and the box rewards.
        registry.Register<BossBattleDamagePanel>();
        // The row component that the damage panel's list is filled with, so the two belong
        // together.
        registry.Register<BossDamageBar>();
        registry.Register<BoxInfoPanel>();
        // The world boss and the two boss events.
        registry.Register<BossBattlePanel>();
        registry.Register<BossInfoPanel>();
        registry.Register<BossSkillRow>();
        registry.Register<BossBattleInfoPanel>();
        registry.Register<BossHuoDongPanel>();
        registry.Register<BossRankingPanel>();
        registry.Register<BossRankingBar>();
        registry.Register<ShuangMianBossPanel>();
        registry.Register<ShuangMianBossRankingPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The lambdas are only stored here. A model comes into being when its factory is called,
        // and until then the panels' Model() methods have to cope with a null pointer.
        pool.factories.bossModel = [] { return MakeOwnedService<BossModel>(); };
        pool.factories.bossHuoDongModel = [] { return MakeOwnedService<BossHuoDongModel>(); };
        pool.factories.shuangMianBossHuoDongModel = [] { return MakeOwnedService<ShuangMianBossHuoDongModel>(); };
        // A route pairs a message number with a pool member and the method that takes the message.
        // Boss data and own data have separate numbers, so each model needs two routes.
        pool.SetRoute(BossModel::kBossPd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateBossData));
        pool.SetRoute(BossModel::kMePd, ModelRoute(&DataPool::bossModel, &BossModel::UpdateMeData));
        pool.SetRoute(BossHuoDongModel::kBossPd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateBossData));
        pool.SetRoute(BossHuoDongModel::kMePd, ModelRoute(&DataPool::bossHuoDongModel, &BossHuoDongModel::UpdateMeData));
        pool.SetRoute(ShuangMianBossHuoDongModel::kBossPd,
                      ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateBossData));
        pool.SetRoute(ShuangMianBossHuoDongModel::kMePd,
                      ModelRoute(&DataPool::shuangMianBossHuoDongModel, &ShuangMianBossHuoDongModel::UpdateMeData));
        break;
    }
    }
}
