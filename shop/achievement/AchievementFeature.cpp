/*
 * Plugs the achievement code into the program phase by phase. Components makes the panels and
 * cells known to the registry and sets the pop-up hook; DataPool sets the factories and the
 * message routes of the two models. In any other phase the switch matches nothing and the call has
 * no effect.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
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
#include "ui/panels/UIManager.h"

// The achievements, their pop-up and the title preview.
void RegisterAchievementFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<AchievementPanel>();
        registry.Register<AchievementInfoPanel>();
        registry.Register<AchievementCell>();
        registry.Register<AchievementSmallBar>();
        registry.Register<AchievementProgressPanel>();
        registry.Register<AchievementProgressCell>();
        registry.Register<AchievementPreviewPanel>();
        // A finished step waits in the queue the main screen turns into pop-ups.
        UIManager::hooks.addAchId = [](int id) {
            // The pool is looked up on each call instead of being captured, so the hook can be set
            // before a pool exists. An id that comes without a pool is dropped.
            if (DataPool::instance) DataPool::instance->achId.push_back(id);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.chengjiuModel = [] { return MakeOwnedService<ChengJiuModel>(); };
        pool.factories.achievementModel = [] { return MakeOwnedService<AchievementModel>(); };
        // A route names the pool's member, not a model object, so it can be set before the factory
        // has made the model.
        pool.SetRoute(ChengJiuModel::kPd, ModelRoute(&DataPool::chengjiuModel));
        pool.SetRoute(AchievementModel::kPd, ModelRoute(&DataPool::achievementModel));
        break;
    }
    }
}
