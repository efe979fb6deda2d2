/*
 * Connects the start-up layer to the core: it stores factories and loader functions to be called
 * later, and registers component types. No service is made here, so the registration has to come
 * before the root object asks for its services.
 */
#include "startup/StartupServices.h"

#include "core/AssetSource.h"
#include "core/AudioManager.h"
#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/TemplateCache.h"
#include "startup/ActivePool.h"
#include "startup/BundleResManager.h"
#include "startup/ObjectContainer.h"
#include "startup/ResloadPool.h"
#include "startup/ResourceManager.h"
#include "startup/ShippedAssetsCopyToWritableData.h"
#include "startup/StartupScripts.h"
#include "startup/UpdateBundleTool.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticMusicPool.h"

void RegisterStartupServices() {
    GameMainServiceFactories& f = GameMain::serviceFactories;
    f.activePool = [] { return MakeOwnedService<ActivePool>(); };
    f.resloadPool = [] { return MakeOwnedService<ResloadPool>(); };
    f.staticDataPool = [] {
        // LoadText is handed in as the table source, so tables too are looked for in bundles
        // before the built-in resources.
        return OwnedService<StaticDataPool>(new StaticDataPool(&ResourceManager::LoadText),
                                            ServiceDeleter<StaticDataPool>{[](StaticDataPool* p) { delete p; }});
    };

    // The core's helpers (scene objects from templates, sound clips) load through the same road
    // as everything else: bundles first, then the built-in resources.
    AssetSource::Install({
        [](const std::string& path) { return ResourceManager::StartLoadResource(path); },
        [](const std::string& path) { return BundleResManager::TemplateBuilder().Load(path); },
    });
    AudioManager::playListSource = [] {
        std::vector<AudioManager::Track> tracks;
        // Looked up at each call, so the source can be installed before the pool exists; until
        // then the play list is empty.
        const StaticDataPool* pool = StaticDataPool::instance;
        if (!pool || !pool->staticMusicPool) return tracks;
        for (const StaticMusicVo* vo : pool->staticMusicPool->GetPlayList()) tracks.push_back({vo->id, vo->name, vo->path});
        return tracks;
    };
    // May run before there is a ResloadPool, because the bound functions look for its instance
    // only when a script calls them.
    BindStartupScripts();
}

void RegisterStartupComponents(plat::ComponentRegistry& registry) {
    registry.Register<ObjectContainer>();
    registry.Register<ResourceManager>();
    registry.Register<ShippedAssetsCopyToWritableData>();
    registry.Register<UpdateBundleTool>();
}
