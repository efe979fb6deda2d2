#pragma once
// The main scene with its main screen on the portrait screen, as the hub's benchmarks measure
// it: the hub's components, an equipment, appraisal and hero model, a role past the tutorial and
// a fixed server time. A benchmark adds its feature's components and models through `more`.
#include <functional>

#include "core/DataPool.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "hub/HubReads.h"
#include "hub/MainPanel.h"
#include "hub/MainSceneManager.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "ui/panels/PanelLoader.h"
#include "BenchRes.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"
#include "support/RegisterFeatures.h"

struct MainScreenScene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    HubReads& hub = HubReads::Get();
    MainSceneManager* ui = nullptr;

    explicit MainScreenScene(const std::function<void(DataPool&)>& more = {}) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        testsupport::RegisterComponents(ClientLayer::hub());
        // The main screen's battle view holds the campaign screen, as in the client.
        testsupport::RegisterComponents(ClientLayer::campaign());
        PanelLoader::SetCache(&cache);
        hub = HubReads();
        hub.guajiLevel = 1250;
        runtime().input().SetScreenSize(720, 1280);
        DataPool& p = *DataPool::instance;
        p.equipModel = MakeOwnedService<EquipModel>();
        p.equipJianDingModel = MakeOwnedService<EquipJianDingModel>();
        p.heroModel = MakeOwnedService<HeroModel>();
        p.roleVo.roleId = "1";
        p.roleVo.roleName = "b";
        p.roleVo.guideId = 4;
        p.SetServerTime(1700000000000);
        if (more) more(p);
        plat::GameObject* root = runtime().Create("UIRoot");
        root->SetActive(false);
        ui = root->AddComponent<MainSceneManager>();
        ui->center = runtime().Create("Center", root);
        ui->bottom = runtime().Create("Bottom", root);
        root->SetActive(true);
        for (int i = 0; i < 4; ++i) Frame();
    }
    ~MainScreenScene() override {
        runtime().Destroy(ui->gameObject());
        Frame();
        PanelLoader::SetCache(nullptr);
        hub = HubReads();
    }
    MainPanel* main() const { return ui->GetPanelById(PANEL_ID::MainPanel)->GetComponent<MainPanel>(); }
};
