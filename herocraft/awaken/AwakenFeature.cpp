/*
 * Plugs awakening into the program in two phases. The component phase registers the panels, bars
 * and cells and fills the hooks through which hero screens and the line-up editor ask about
 * awakened heroes. The data pool phase supplies the model's factory and routes the awakening
 * message to it. Other phases do nothing.
 */
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/lineup/BuZhenPanelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/awaken/JueXingHeroBar.h"
#include "herocraft/awaken/JueXingHeroCell.h"
#include "herocraft/awaken/JueXingHubCopy.h"
#include "herocraft/awaken/JueXingListBar.h"
#include "herocraft/awaken/JueXingListPanel.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPanel.h"
#include "herocraft/awaken/JueXingResultPanel.h"
#include "platform/templates/ComponentRegistry.h"

// Awakening, and what the hero screens and the line-up editor read of it.
void RegisterAwakenFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<JueXingListPanel>();
        registry.Register<JueXingListBar>();
        registry.Register<JueXingHeroBar>();
        registry.Register<JueXingHeroCell>();
        registry.Register<JueXingPanel>();
        registry.Register<JueXingResultPanel>();
        // Each hook looks up the current model when called and keeps no pointer, so a replaced
        // model is picked up. Without a model the answer is false.
        HeroAttrHooks::hooks.isJueXing = [](int templateId) {
            const JueXingModel* m = JueXingModel::Current();
            return m && m->IsJueXing(templateId);
        };
        HeroAttrHooks::hooks.anyJueXing = [] {
            const JueXingModel* m = JueXingModel::Current();
            return m && !m->heros.empty();
        };
        // The list is returned by value, so the caller's copy does not change with later messages.
        BuZhenPanelHooks::hooks.awakened = [] {
            const JueXingModel* m = JueXingModel::Current();
            return m ? m->heros : std::vector<int32_t>{};
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.jueXingModel = [] { return MakeOwnedService<JueXingModel>(); };
        // RouteOf is evaluated before SetRoute runs, so the route registered earlier is handed to
        // the new one instead of being lost. CopyToHub goes along to refresh the red dots' copy.
        pool.SetRoute(Opcodes::RESPONSE_JUEXING, ModelRoute(&DataPool::jueXingModel, &JueXingModel::Update,
                                                    &CopyToHub, pool.RouteOf(Opcodes::RESPONSE_JUEXING)));
        break;
    }
    }
}
