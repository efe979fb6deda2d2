/*
 * Sets up a filled bag for benchmarks on top of PanelScene. The constructor first creates the
 * models and tables, then fills them, and only then creates the panel and runs one frame, so the
 * panel opens on complete data. Item and equipment ids are generated to match the table rows made
 * before them.
 */
#pragma once
// The bag with 2000 entries and 1000 pieces of equipment, its panel open on the portrait screen.
#include <memory>

#include <nlohmann/json.hpp>

#include "ClientLayers.h"
#include "equip/model/EquipModel.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackagePanel.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "core/FeatureRegistry.h"

constexpr int kBagEntries = 2000;
constexpr int kBagPieces = 1000;

struct BagScene : PanelScene {
    PackagePanel* panel = nullptr;

    BagScene()
        : PanelScene([] { RunFeatureRegistrations(ClientLayer::hub()); }) {
        pool->equipModel = MakeOwnedService<EquipModel>();
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        // Gives ids 20001 to 20030, the range the bag entries below cycle through.
        for (int i = 0; i < 30; ++i) {
            StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
            row.recordId = 20001 + i;
            row.name = "物品";
            row.canUse = true;
            row.useLevel = 99; // above the role's level: tip walks the whole bag
        }
        for (int i = 0; i < 40; ++i) {
            StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
            row.id = 300 + i;
            row.color = 1 + i % 6;
            row.zhuangdeng = i % 10;
            row.warePos = 1 + i % 8;
        }
        nlohmann::json bag = nlohmann::json::array();
        // The 2000 entries share the 30 item rows, in stacks of 1 to 5.
        for (int i = 1; i <= kBagEntries; ++i) bag.push_back({{"a", i}, {"b", 20001 + i % 30}, {"c", 1 + i % 5}});
        pool->packageModel->Update({{"pd", 1003}, {"a", bag}});
        for (int i = 0; i < kBagPieces; ++i) {
            auto piece = std::make_shared<EquipVo>();
            piece->index = i + 1;
            // As 7 and 40 have no common factor, the steps 300, 307, 314 and so on reach all 40
            // rows, 25 pieces each.
            piece->equipTemlateId = 300 + (i * 7) % 40;
            piece->strengLevel = i % 13;
            pool->equipModel->items.push_back(piece);
        }
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::PackagePanel);
        rt.Frame(0);
        // Stays null if the panel was not created or lacks the component.
        panel = go ? go->GetComponent<PackagePanel>() : nullptr;
    }
    // This body runs before the base class is torn down, so the cache and loader are reset while
    // the scene still exists.
    ~BagScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};
