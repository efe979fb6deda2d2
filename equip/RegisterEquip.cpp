/*
 * Wires the equipment feature through two independent calls. RegisterEquipFeature only queues a
 * callback, and a pool gets its factories and routes when that callback is run on it.
 * RegisterEquipComponents acts at once: it fills the given registry, partly through the panel and
 * forge helpers, and sets the static hooks the forge uses to open other panels.
 */
#include "equip/RegisterEquip.h"

#include "core/DataPool.h"
#include "equip/cells/NormalEquipSelectPanel.h"
#include "equip/cells/RegisterEquipPanels.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/RegisterForgeParts.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/UIManager.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "equip/taozhuang/TaoZhuangTip.h"
#include "equip/taozhuang/TaoZhuangTipPanel.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/widgets/ScreenKit.h"

void RegisterEquipFeature() {
    // Each call appends another callback, so calling twice would queue the same wiring twice.
    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.factories.equipModel = [] { return MakeOwnedService<EquipModel>(); };
        pool.factories.equipJianDingModel = [] { return MakeOwnedService<EquipJianDingModel>(); };
        pool.factories.equipSaveModel = [] { return MakeOwnedService<EquipSaveModel>(); };
        // The models are remade by every reset, so each route finds its model anew.
        pool.SetRoute(EquipModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            // The model is looked up in the pool that received the message; without one the
            // message is dropped.
            if (p.equipModel) p.equipModel->Update(msg);
        });
        pool.SetRoute(EquipModel::kXiLianPd, [](DataPool& p, const nlohmann::json& msg) {
            // The same EquipModel serves both keys, with a separate method for this one.
            if (p.equipModel) p.equipModel->UpdateXiLian(msg);
        });
        pool.SetRoute(EquipJianDingModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.equipJianDingModel) p.equipJianDingModel->Update(msg);
        });
        pool.SetRoute(EquipSaveModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.equipSaveModel) p.equipSaveModel->Update(msg);
        });
    });
}

// The hooks are static, so a later call replaces them whichever registry it is given.
void RegisterEquipComponents(plat::ComponentRegistry& registry) {
    registry.Register<TaoZhuangTipPanel>();
    registry.Register<TaoZhuangTip>();
    registry.Register<SuitAttributeBar>();
    RegisterEquipPanels(registry);
    RegisterForgeParts(registry);
    // The forge's pieces open the equipment detail on the piece, with no wearer.
    ForgeHooks::hooks.openEquipInfo = [](const std::shared_ptr<EquipVo>& piece, bool itemShow) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
        // A null object or a missing panel component leaves info null, and the hook then does
        // nothing more.
        if (auto* info = go ? go->GetComponent<EquipInfoOnePanel>() : nullptr) info->Create(std::nullopt, piece, itemShow);
    };
    // The set exchange's choice buttons list their pieces in the choice grid; a tap hands the
    // piece back to the exchange.
    ForgeHooks::hooks.openEquipChoice = [](const std::vector<std::shared_ptr<EquipVo>>& pieces,
                                           std::function<void(const std::shared_ptr<EquipVo>&)> chosen) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::NormalEquipSelectPanel);
        auto* grid = go ? go->GetComponent<NormalEquipSelectPanel>() : nullptr;
        if (!grid) return;
        // The callback takes ownership of chosen because the tap comes after this hook has
        // returned.
        grid->Create(pieces, CallBackFunctionWithObject::Keyed(grid, 0, [chosen = std::move(chosen)](const EventParam& obj) {
            // An event holding another type gives a null pointer here, so it is ignored rather
            // than throwing.
            if (const auto* piece = std::any_cast<std::shared_ptr<EquipVo>>(&obj); piece && chosen) chosen(*piece);
        }));
    };
}
