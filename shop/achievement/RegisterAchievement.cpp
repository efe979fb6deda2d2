/*
 * Connects the achievements to the data pool, the panel manager and the component registry.
 * RegisterAchievement queues RegisterModels for the pool, which then receives the model factories
 * and the message routes. It also installs the hook for finished steps and registers the
 * components.
 */
#include "shop/achievement/RegisterAchievement.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/achievement/AchievementCell.h"
#include "shop/achievement/AchievementInfoPanel.h"
#include "shop/achievement/AchievementPanel.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "shop/achievement/AchievementProgressCell.h"
#include "shop/achievement/AchievementProgressPanel.h"
#include "shop/achievement/AchievementSmallBar.h"
#include "shop/achievement/AchievementModel.h"
#include "shop/achievement/ChengJiuModel.h"
#include "ui/panels/UIManager.h"

namespace {

template <class Model>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot) {
    // The route captures which member holds the model, not the model itself. It is looked up again
    // for each message, so a model created or replaced later is found, and a message is dropped
    // while there is none.
    return [slot](DataPool& p, const nlohmann::json& m) {
        if (Model* model = (p.*slot).get()) model->Update(m);
    };
}

void RegisterModels(DataPool& pool) {
    pool.factories.chengjiuModel = [] { return MakeOwnedService<ChengJiuModel>(); };
    pool.factories.achievementModel = [] { return MakeOwnedService<AchievementModel>(); };
    pool.SetRoute(ChengJiuModel::kPd, ModelRoute(&DataPool::chengjiuModel));
    pool.SetRoute(AchievementModel::kPd, ModelRoute(&DataPool::achievementModel));
}

} // namespace

void RegisterAchievement() {
    static bool done = false;
    // A repeated call must not append RegisterModels to the pool's list a second time.
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(RegisterModels);
    InstallAchievementHooks();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<AchievementPanel>();
    r.Register<AchievementInfoPanel>();
    r.Register<AchievementCell>();
    r.Register<AchievementSmallBar>();
    r.Register<AchievementProgressPanel>();
    r.Register<AchievementProgressCell>();
    r.Register<AchievementPreviewPanel>();
}

void InstallAchievementHooks() {
    // A finished step waits in the queue the main screen turns into pop-ups.
    UIManager::hooks.addAchId = [](int id) {
        // The pool is read when the id arrives, not when the hook is installed; an id that comes
        // while there is no pool is dropped.
        if (DataPool::instance) DataPool::instance->achId.push_back(id);
    };
}
