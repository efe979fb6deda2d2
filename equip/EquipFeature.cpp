/*
 * Wires the equipment screens and models into the game, one phase per call. The Components phase
 * registers the component types in the global registry and fills the two ForgeHooks through which
 * the forge opens the detail and choice panels. The DataPool phase gives the shared pool its model
 * factories and the routes that carry server messages to those models. The two phases share no
 * local state; what they set up lives in the registry, the static hooks and the pool.
 */
#include "equip/EquipFeature.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "equip/cells/EquipBodyCell.h"
#include "equip/cells/EquipCell.h"
#include "equip/cells/EquipChangeBar.h"
#include "equip/cells/EquipChangeCell.h"
#include "equip/cells/EquipNowWareBar.h"
#include "equip/cells/NormalEquipSelectPanel.h"
#include "equip/forge/EquipChangePanel.h"
#include "equip/forge/EquipRongLianPanel.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/JianDingEquip.h"
#include "equip/forge/JianDingEquipCell.h"
#include "equip/forge/JianDingEquipCellNew.h"
#include "equip/forge/JianDingEquipNew.h"
#include "equip/forge/JianDingResultBar.h"
#include "equip/forge/JianDingResultPanel.h"
#include "equip/forge/JianDingTaoZhuangListPanel.h"
#include "equip/forge/QuickRongLianPanel.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/forge/RongLianEquipSelectBar.h"
#include "equip/forge/RongLianEquipSelectCell.h"
#include "equip/forge/RongLianSetPanel.h"
#include "equip/info/EquipCompareFit.h"
#include "equip/info/EquipConfigInfoOneCell.h"
#include "equip/info/EquipConfigInfoOnePanel.h"
#include "equip/info/EquipConfigInfoTwoPanel.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipInfoPanel.h"
#include "equip/info/EquipInfoTwoPanel.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "equip/taozhuang/TaoZhuangTip.h"
#include "equip/taozhuang/TaoZhuangTipPanel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

// Each call does the work of the one phase it is given, so full wiring takes a call for Components
// and another for DataPool. A phase value without a case here does nothing.
void RegisterEquipFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The set pop-up and the set rows.
        registry.Register<TaoZhuangTipPanel>();
        registry.Register<TaoZhuangTip>();
        registry.Register<SuitAttributeBar>();
        // The equipment detail, compare, refining and choice screens.
        registry.Register<EquipBodyCell>();
        registry.Register<EquipCell>();
        registry.Register<EquipChangeCell>();
        registry.Register<EquipChangeBar>();
        registry.Register<EquipNowWareBar>();
        registry.Register<NormalEquipSelectPanel>();
        registry.Register<EquipInfoOneCell>();
        registry.Register<EquipConfigInfoOneCell>();
        registry.Register<EquipCompareFit>();
        registry.Register<EquipInfoOnePanel>();
        registry.Register<EquipConfigInfoOnePanel>();
        registry.Register<EquipInfoPanel>();
        registry.Register<EquipInfoTwoPanel>();
        registry.Register<EquipConfigInfoTwoPanel>();
        registry.Register<EquipXiLianPanel>();
        // The forge page: smelting, quick smelt, the auto-smelt qualities, appraisal, its results
        // and set list, and set exchange.
        registry.Register<EquipRongLianPanel>();
        registry.Register<RongLianEquip>();
        registry.Register<RongLianEquipSelectBar>();
        registry.Register<RongLianEquipSelectCell>();
        registry.Register<QuickRongLianPanel>();
        registry.Register<RongLianSetPanel>();
        registry.Register<JianDingEquip>();
        registry.Register<JianDingEquipCell>();
        registry.Register<JianDingEquipNew>();
        registry.Register<JianDingEquipCellNew>();
        registry.Register<JianDingResultPanel>();
        registry.Register<JianDingResultBar>();
        registry.Register<JianDingTaoZhuangListPanel>();
        registry.Register<EquipChangePanel>();
        // The forge's pieces open the equipment detail on the piece, with no wearer.
        ForgeHooks::hooks.openEquipInfo = [](const std::shared_ptr<EquipVo>& piece, bool itemShow) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
            // If no object was opened, or it lacks the panel component, info is null and nothing
            // is filled in. The itemShow flag passes through unchanged.
            if (auto* info = go ? go->GetComponent<EquipInfoOnePanel>() : nullptr) info->Create(std::nullopt, piece, itemShow);
        };
        // The set exchange's choice buttons list their pieces in the choice grid; a tap hands the
        // piece back to the exchange.
        ForgeHooks::hooks.openEquipChoice = [](const std::vector<std::shared_ptr<EquipVo>>& pieces,
                                               std::function<void(const std::shared_ptr<EquipVo>&)> chosen) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::NormalEquipSelectPanel);
            auto* grid = go ? go->GetComponent<NormalEquipSelectPanel>() : nullptr;
            // Without a grid the function ends here and chosen is never called, so the requester
            // must not count on an answer.
            if (!grid) return;
            // The tap comes after this function has returned, so chosen is moved into the
            // callback, which then owns it. The pieces are handed to the grid in the same call.
            grid->Create(pieces, CallBackFunctionWithObject::Keyed(grid, 0, [chosen = std::move(chosen)](const EventParam& obj) {
                // The pointer form of any_cast gives null instead of throwing when the event holds
                // another type. Only an exact std::shared_ptr<EquipVo> matches, so a grid that
                // sent a raw pointer would have its taps ignored. An empty chosen is skipped too,
                // since calling an empty std::function throws.
                if (const auto* piece = std::any_cast<std::shared_ptr<EquipVo>>(&obj); piece && chosen) chosen(*piece);
            }));
        };
        break;
    }
    case FeaturePhase::DataPool: {
        // The pool is taken by reference, so the factories and routes below are set on the shared
        // pool itself and not on a copy.
        DataPool& pool = FeatureDataPool();
        // A factory is stored, not a model: the pool can call it again for a fresh EquipModel
        // whenever its models are remade.
        pool.factories.equipModel = [] { return MakeOwnedService<EquipModel>(); };
        pool.factories.equipJianDingModel = [] { return MakeOwnedService<EquipJianDingModel>(); };
        pool.factories.equipSaveModel = [] { return MakeOwnedService<EquipSaveModel>(); };
        // The models are remade by every reset, so each route finds its model anew.
        pool.SetRoute(EquipModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // The route works on the pool passed to it and captures nothing. A message that
            // arrives while the pool has no model is dropped.
            if (p.equipModel) p.equipModel->Update(msg);
        });
        pool.SetRoute(EquipModel::kXiLianPd, [](DataPool& p, const nlohmann::json& msg) {
            // Messages under this second key reach the same EquipModel as those under kPd, but
            // through UpdateXiLian, so the two kinds must not be swapped.
            if (p.equipModel) p.equipModel->UpdateXiLian(msg);
        });
        pool.SetRoute(EquipJianDingModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.equipJianDingModel) p.equipJianDingModel->Update(msg);
        });
        pool.SetRoute(EquipSaveModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.equipSaveModel) p.equipSaveModel->Update(msg);
        });
        break;
    }
    }
}
