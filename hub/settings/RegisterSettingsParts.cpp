/*
 * Wires the settings and title features into the rest of the game. Each call registers the
 * component types and sets the hooks through which other screens ask about titles. The first call
 * also queues a registration that gives a DataPool its title-model factory and message route. The
 * hooks and the route look the model up at the time of use, so they hold no pointer to it.
 */
#include "hub/settings/RegisterSettingsParts.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/screen/HeroTitleHooks.h"
#include "hub/MainHubData.h"
#include "hub/role/CityDropMenuBar.h"
#include "hub/role/CityDropMenuPanel.h"
#include "hub/role/HeadIconBar.h"
#include "hub/role/HeadIconCell.h"
#include "hub/role/HeadSelectPanel.h"
#include "hub/role/RenamePanel.h"
#include "hub/settings/MusicSelectBar.h"
#include "hub/settings/MusicSelectPanel.h"
#include "hub/settings/SetPanel.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleBar.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "hub/title/TitlePanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"

void RegisterSettingsParts(plat::ComponentRegistry& registry) {
    registry.Register<TitlePanel>();
    registry.Register<TitleBar>();
    registry.Register<TitleLevelUpComponent>();
    registry.Register<SetPanel>();
    registry.Register<MusicSelectPanel>();
    registry.Register<MusicSelectBar>();
    registry.Register<RenamePanel>();
    registry.Register<HeadSelectPanel>();
    registry.Register<HeadIconBar>();
    registry.Register<HeadIconCell>();
    registry.Register<CityDropMenuPanel>();
    registry.Register<CityDropMenuBar>();

    // The achievement list shows the title-bound achievements of the titles the player owns.
    ConfigGameState::Get().ownsChengHao = [](int titleId) {
        // With no pool or no model the answer is that the title is not owned.
        const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
        return m && m->Owns(titleId);
    };
    // The hero screen shows the main role's worn title.
    HeroTitleHooks::hooks.nowUseId = [] {
        const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
        // Without a model the worn title reads as 0, and the level hook below falls back to 0 in
        // the same way.
        return m ? m->nowUseId : 0;
    };
    HeroTitleHooks::hooks.getLevel = [](int32_t id) {
        const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
        return m ? m->GetLevel(id) : 0;
    };
    HeroTitleHooks::hooks.startBadge = [](plat::GameObject* badge, int32_t id, int pivot, int32_t level, int32_t depth) {
        // A null badge, or one without the component, is left as it is.
        if (auto* c = badge ? badge->GetComponent<TitleLevelUpComponent>() : nullptr) c->Create(id, pivot, level, depth);
    };
    // Setting the hooks again only replaces them, but featureRegistrations is appended to, so a
    // repeated call would queue the same registration twice.
    static bool routed = false;
    if (routed) return;
    routed = true;
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.chenghaoModel = [] { return MakeOwnedService<ChengHaoModel>(); };
        // The model is remade by every reset, so the route finds it anew each time.
        pool.SetRoute(ChengHaoModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // A title message that arrives while the pool has no model is dropped.
            if (!p.chenghaoModel) return;
            p.chenghaoModel->Update(msg);
            // The main screen's prompts read the titles from the hub's facts.
            if (MainHubData* hub = MainHubData::current) {
                // The copy comes after Update, so the hub gets the titles from this message and
                // not the earlier ones.
                hub->chIds = p.chenghaoModel->chIds;
                hub->nowUseChengHao = p.chenghaoModel->nowUseId;
            }
        });
    });
}
