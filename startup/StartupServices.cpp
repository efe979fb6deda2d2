#include "startup/StartupServices.h"

#include "core/GameMain.h"
#include "startup/ActivePool.h"
#include "startup/ResloadPool.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"

void RegisterStartupServices() {
    GameMainServiceFactories& f = GameMain::serviceFactories;
    f.activePool = [] { return MakeOwnedService<ActivePool>(); };
    f.resloadPool = [] { return MakeOwnedService<ResloadPool>(); };
    f.staticDataPool = [] {
        return OwnedService<StaticDataPool>(new StaticDataPool(&ResourceManager::LoadText),
                                            ServiceDeleter<StaticDataPool>{[](StaticDataPool* p) { delete p; }});
    };
}
