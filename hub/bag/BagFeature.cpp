#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hub/bag/BuyBoxInfoPanel.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageBar.h"
#include "hub/bag/PackageCell.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackagePanel.h"
#include "hub/bag/PackageVo.h"
#include "hub/bag/RewardString.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// An item reward shown as a bag entry of its own (never the bag's): the dialogs read entries.
std::shared_ptr<PackageVo> EntryOf(const std::string& drop) {
    auto vo = std::make_shared<PackageVo>();
    if (const auto r = RewardString::Parse(drop)) {
        vo->recordId = r->id;
        vo->num = r->num > 0 && r->num <= INT32_MAX ? int32_t(r->num) : 1;
    }
    return vo;
}

void FillDetail(plat::GameObject* panel, int panelId, const std::string& drop) {
    if (!panel) return;
    if (panelId == ToInt(PANEL_ID::BuyPanel)) {
        if (BuyPanel* p = panel->GetComponent<BuyPanel>()) {
            p->Create(EntryOf(drop));
            p->HideUse();
        }
    } else if (panelId == ToInt(PANEL_ID::BuyPanel2)) {
        if (BuyPanel* p = panel->GetComponent<BuyPanel>()) p->Create(drop);
    } else if (panelId == ToInt(PANEL_ID::BuyBoxInfoPanel)) {
        if (BuyBoxInfoPanel* p = panel->GetComponent<BuyBoxInfoPanel>()) p->Create(EntryOf(drop), false);
    }
}

} // namespace

// The item bag, its dialogs and the item icon's detail dialogs.
void RegisterBagFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The bag, its dialogs, and the item icon's detail dialogs.
        registry.Register<PackageCell>();
        registry.Register<PackageBar>();
        registry.Register<PackagePanel>();
        registry.Register<BuyPanel>();
        registry.Register<BuyBoxInfoPanel>();
        // The icon's detail dialogs that are the bag's; any other id goes to the filler there was.
        RewardHooks& rewards = RewardHooks::hooks;
        rewards.fillDetail = [before = rewards.fillDetail.Current()](plat::GameObject* panel, int panelId, const std::string& drop) {
            if (panelId == ToInt(PANEL_ID::BuyPanel) || panelId == ToInt(PANEL_ID::BuyPanel2) ||
                panelId == ToInt(PANEL_ID::BuyBoxInfoPanel))
                FillDetail(panel, panelId, drop);
            else if (before)
                before(panel, panelId, drop);
        };
        rewards.takeDatiBox = [] {
            const std::pair<int, int> box{BuyPanel::datiboxType, BuyPanel::datiboxNum};
            BuyPanel::datiboxType = 0;
            BuyPanel::datiboxNum = 0;
            return box;
        };
        UIManager::hooks.datiboxType = [] { return int(BuyPanel::datiboxType); };
        // The campaign's quick battle counts its vouchers in the bag.
        GameLevelHooks::hooks.itemNum = [](int32_t templateId) {
            const DataPool* pool = DataPool::instance;
            auto item = pool && pool->packageModel ? pool->packageModel->GetItemByTemplateId(templateId) : nullptr;
            return item ? int(item->num) : 0;
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The bag's model. It is remade by every reset, so the route finds it anew each time.
        pool.factories.packageModel = [] { return MakeOwnedService<PackageModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_PACKAGE, [](DataPool& p, const nlohmann::json& msg) {
            if (p.packageModel) p.packageModel->Update(msg);
        });
        break;
    }
    }
}
