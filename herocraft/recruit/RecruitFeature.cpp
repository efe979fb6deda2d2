#include <memory>
#include <nlohmann/json.hpp>

#include "battle/replay/BattlePanel.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/recruit/BoxShowBar.h"
#include "herocraft/recruit/BoxShowCell.h"
#include "herocraft/recruit/BoxShowPanel.h"
#include "herocraft/recruit/ChouJiangCellVo.h"
#include "herocraft/recruit/HeChengFailPanel.h"
#include "herocraft/recruit/HeroFirstGetLiHuiPanel.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/recruit/RewardTenCell.h"
#include "herocraft/recruit/ZHaoMuRewardPanel.h"
#include "herocraft/recruit/ZhaoMuPanel.h"
#include "herocraft/recruit/ZhaoMuReward100Cell.h"
#include "herocraft/recruit/ZhaoMuReward100Panel.h"
#include "herocraft/recruit/ZhaoMuRewardTenPanel.h"
#include "hub/reddot/RedPointUi.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/rewards/RewardHooks.h"

// Recruitment with its results, the new-hero pop-ups and the box contents.
void RegisterRecruitFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<ZhaoMuPanel>();
        registry.Register<ZHaoMuRewardPanel>();
        registry.Register<ZhaoMuRewardTenPanel>();
        registry.Register<RewardTenCell>();
        registry.Register<ZhaoMuReward100Panel>();
        registry.Register<ZhaoMuReward100Cell>();
        registry.Register<HeroFirstGetPanel>();
        registry.Register<HeroFirstGetLiHuiPanel>();
        registry.Register<HeChengFailPanel>();
        registry.Register<BoxShowPanel>();
        registry.Register<BoxShowBar>();
        registry.Register<BoxShowCell>();
        // The new-hero pop-ups are recruitment's: the campaign's boss record holds them until its
        // replay ends, the replay's end releases them, and a top-grade hero bought in the shop pops up.
        GameLevelHooks::hooks.holdNewHeroPopups = [] { HeroFirstGetManager::Instance().delayStart = true; };
        BattlePanel::resultHooks.showDelayHeroFirstGetPanel = [] { HeroFirstGetManager::Instance().ShowDelayHeroFirstGetPanel(); };
        RewardHooks::hooks.showGetHero = [](int heroId) {
            const StaticDataPool* t = StaticDataPool::instance;
            if (const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(heroId) : nullptr)
                HeroFirstGetManager::Instance().ShowGetHero(*row);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Recruitment, and the new-hero pop-ups' queue.
        pool.factories.choujiangVo = [] { return MakeOwnedService<ChouJiangCellVo>(); };
        pool.SetRoute(Opcodes::RESPONSE_CHOUJIANG, [](DataPool& p, const nlohmann::json& m) {
            if (!p.choujiangVo) return;
            p.choujiangVo->Update(m);
            // The recruitment red dot reads the free flag of the last message.
            RedPointUi::Reads().zhaoHuanTip = std::make_shared<bool>(p.choujiangVo->tip);
        });
        // The battle's result ends the hold a boss battle set; the replay's end releases it.
        pool.AddRoute(Opcodes::RESPONSE_BATTLE_RESULT,
                      [](DataPool&, const nlohmann::json&) { HeroFirstGetManager::Instance().delayStart = false; });
        pool.hooks.heroFirstGetStart = [] { HeroFirstGetManager::Instance().Start(); };
        pool.hooks.heroFirstGetDestroy = [] { HeroFirstGetManager::Instance().Destroy(); };
        break;
    }
    }
}
