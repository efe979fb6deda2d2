// The main screen's per-frame cost: four refining slots counting down, a share countdown set,
// and three dot messages drained each frame, against an idle frame of the same scene (no slots,
// no messages). Also the city-view entry (every dot and every button state redrawn once).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "hub/MainHubData.h"
#include "hub/MainPanel.h"
#include "hub/MainSceneManager.h"
#include "hub/RegisterHub.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "ui/panels/PanelLoader.h"
#include "BenchMain.h"

namespace {

struct Scene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    MainHubData hub;
    MainHubData* previousHub = MainHubData::current;
    MainSceneManager* ui = nullptr;

    Scene() {
        plat::RegisterPlatformComponents();
        RegisterUiComponents();
        RegisterHubFeature(plat::ComponentRegistry::Global());
        PanelLoader::SetCache(&cache);
        MainHubData::current = &hub;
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
        plat::GameObject* root = runtime().Create("UIRoot");
        root->SetActive(false);
        ui = root->AddComponent<MainSceneManager>();
        ui->center = runtime().Create("Center", root);
        ui->bottom = runtime().Create("Bottom", root);
        root->SetActive(true);
        for (int i = 0; i < 4; ++i) Frame();
    }
    ~Scene() override {
        runtime().Destroy(ui->gameObject());
        Frame();
        PanelLoader::SetCache(nullptr);
        MainHubData::current = previousHub;
    }
    MainPanel* main() const { return ui->GetPanelById(PANEL_ID::MainPanel)->GetComponent<MainPanel>(); }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

void BM_IdleFrame(benchmark::State& state) {
    Scene& s = TheScene();
    s.hub.lianZhi.clear();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_IdleFrame);

void BM_MainScreenFrame(benchmark::State& state) {
    Scene& s = TheScene();
    DataPool& p = *DataPool::instance;
    const int64_t now = p.GetServerTime();
    s.hub.lianZhi.assign(4, {.itemId = 7, .startTime = now + 3600000, .num = 2, .tip = false});
    p.lastShowTime = 1e9f; // the share countdown of the equipment panels
    for (auto _ : state) {
        for (const char* m : {R"({"pd":1022})", R"({"pd":1092})", R"({"pd":1035})"}) p.AddServerData(m);
        s.Frame();
    }
    s.hub.lianZhi.clear();
}
BENCHMARK(BM_MainScreenFrame);

void BM_CityViewEntry(benchmark::State& state) {
    Scene& s = TheScene();
    MainPanel* m = s.main();
    m->inMainCityView = true;
    for (auto _ : state) {
        m->UpdateTip();
        m->UpdateBtnState();
    }
    m->inMainCityView = false;
}
BENCHMARK(BM_CityViewEntry);

} // namespace

CLIENT_BENCHMARK_MAIN()
