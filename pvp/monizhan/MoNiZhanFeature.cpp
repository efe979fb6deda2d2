/*
 * Hooks the simulated battle into the program in two phases. The Components phase registers its
 * screens and gives the activity hub and the battle panel their callbacks; the DataPool phase sets
 * how the model is made and which route feeds it. Creation and each update both end in CopyToHub,
 * so the copy follows the model. Any other phase does nothing here.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/monizhan/model/MoNiZhanHubCopy.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"
#include "pvp/monizhan/panels/MoNiZhanRewardPanel.h"
#include "shop/activity/ActiveTotalHooks.h"

// The simulated battle.
void RegisterMoNiZhanFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The activity hub shows the simulated battle in its weeks.
        ActiveTotalHooks::hooks.moNiZhanWeek = [] {
            const DataPool* pool = DataPool::instance;
            // Week 0 means no model as well as a model that has had no message yet.
            const MoNiZhanModel* m = pool ? pool->moNiZhanModel.get() : nullptr;
            return m ? m->week : 0;
        };
        registry.Register<MoNiZhanPanel>();
        registry.Register<BaoXianRemindPanel>();
        registry.Register<MoNiZhanResultPanel>();
        registry.Register<MoNiZhanRewardPanel>();
        registry.Register<MoNiZhanRewardBar>();
        registry.Register<MoNiZhanRewardBox>();
        // The end of a simulated match hands its record to the result; what another feature put
        // in the slot first keeps its own screens.
        BattlePanel::resultHooks.AddFill([](PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args) {
            // Returns true for this panel's Create call even when the component or the record is
            // absent; anything else gets false.
            if (id != PANEL_ID::MoNiZhanResultPanel || call != "Create") return false;
            auto* result = panel ? panel->GetComponent<MoNiZhanResultPanel>() : nullptr;
            if (result && args.record) result->Create(*args.record);
            return true;
        });
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.moNiZhanModel = [] {
            // A new model is copied at once, so the values of an earlier one do not linger in the
            // copy.
            auto m = MakeOwnedService<MoNiZhanModel>();
            CopyToHub(*m);
            return m;
        };
        pool.SetRoute(MoNiZhanModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.moNiZhanModel) return;
            // Update must run first, since the copy takes the values it leaves.
            p.moNiZhanModel->Update(msg);
            CopyToHub(*p.moNiZhanModel);
        });
        break;
    }
    }
}
