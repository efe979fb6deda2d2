/*
 * Connects awakening to the component registry, the player data and the hooks of other screens.
 * RegisterAwaken registers the components and queues RegisterAwakenModels, which gives a DataPool
 * its model factory and its message route and fills the hooks. From then on a message on that
 * route updates the model, then the red dots' copy, then runs the handler that held the route
 * before.
 */
#include "herocraft/awaken/RegisterAwaken.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/lineup/BuZhenPanelHooks.h"
#include "core/DataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/awaken/JueXingHeroBar.h"
#include "herocraft/awaken/JueXingHeroCell.h"
#include "herocraft/awaken/JueXingListBar.h"
#include "herocraft/awaken/JueXingListPanel.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPanel.h"
#include "herocraft/awaken/JueXingResultPanel.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// The red dots' copy: the running task and the awakened templates.
void CopyToRedPoints(const JueXingModel& m) {
    // A new object is filled and then put in place of the old one, so code still holding the
    // earlier pointer does not see it change halfway.
    auto reads = std::make_shared<RedPointReads::Progress>();
    reads->id = m.id;
    reads->tasks.push_back({m.task.id, m.task.num, false});
    reads->heros = m.heros;
    RedPointReads::Get().jueXing = std::move(reads);
}

// The hooks look up the current model at each call instead of capturing one, so they follow a
// replaced model and answer false or an empty list when there is none.
void FillHooks() {
    HeroAttrHooks::hooks.isJueXing = [](int templateId) {
        const JueXingModel* m = JueXingModel::Current();
        return m && m->IsJueXing(templateId);
    };
    HeroAttrHooks::hooks.anyJueXing = [] {
        const JueXingModel* m = JueXingModel::Current();
        return m && !m->heros.empty();
    };
    BuZhenPanelHooks::hooks.awakened = [] {
        const JueXingModel* m = JueXingModel::Current();
        return m ? m->heros : std::vector<int32_t>{};
    };
}

} // namespace

void RegisterAwakenModels(DataPool& pool) {
    pool.factories.jueXingModel = [] { return MakeOwnedService<JueXingModel>(); };
    auto it = pool.routes.find(JueXingModel::kPd);
    // The present route must be fetched before SetRoute replaces it. It is called last, so it
    // finds the model and the red dots already up to date; without a model nothing runs, the
    // earlier route included.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(JueXingModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        if (!p.jueXingModel) return;
        p.jueXingModel->Update(m);
        CopyToRedPoints(*p.jueXingModel);
        if (then) (*then)(p, m);
    });
    FillHooks();
}

void RegisterAwaken(plat::ComponentRegistry& registry) {
    registry.Register<JueXingListPanel>();
    registry.Register<JueXingListBar>();
    registry.Register<JueXingHeroBar>();
    registry.Register<JueXingHeroCell>();
    registry.Register<JueXingPanel>();
    registry.Register<JueXingResultPanel>();
    // The static initialiser runs once per process, so filling several registries queues the model
    // part once. Queued twice, the route would wrap itself and apply each message two times.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterAwakenModels);
        return true;
    }();
    (void)once;
}
