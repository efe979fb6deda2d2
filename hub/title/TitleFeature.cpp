#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/screen/HeroTitleHooks.h"
#include "hub/HubReads.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleBar.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "hub/title/TitlePanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"

// The titles, and what the achievements and the hero screen read of them.
void RegisterTitleFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<TitlePanel>();
        registry.Register<TitleBar>();
        registry.Register<TitleLevelUpComponent>();
        // The achievement list shows the title-bound achievements of the titles the player owns.
        ConfigGameState::Get().ownsChengHao = [](int titleId) {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m && m->Owns(titleId);
        };
        // The hero screen shows the main role's worn title.
        HeroTitleHooks::hooks.nowUseId = [] {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m ? m->nowUseId : 0;
        };
        HeroTitleHooks::hooks.getLevel = [](int32_t id) {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m ? m->GetLevel(id) : 0;
        };
        HeroTitleHooks::hooks.startBadge = [](plat::GameObject* badge, int32_t id, int pivot, int32_t level, int32_t depth) {
            if (auto* c = badge ? badge->GetComponent<TitleLevelUpComponent>() : nullptr) c->Create(id, pivot, level, depth);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The titles' model, remade by every reset as well.
        pool.factories.chenghaoModel = [] { return MakeOwnedService<ChengHaoModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_CHENGHAO, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.chenghaoModel) return;
            p.chenghaoModel->Update(msg);
            // The main screen's prompts and the battlefield's red dot read the titles owned.
            HubReads& hub = HubReads::Get();
            hub.chIds = std::make_shared<std::vector<int32_t>>(p.chenghaoModel->chIds);
            hub.nowUseChengHao = p.chenghaoModel->nowUseId;
        });
        break;
    }
    }
}
