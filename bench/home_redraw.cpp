// A home message (pd 1116) with 500 placed pieces and 200 diary entries: parsing it, the
// model's Update and the open home screen's redraw (the route and the screen's listener, one
// frame), against parsing the same text alone, in the same run. The ratio of the two says what
// the model and the screen cost over the JSON reader.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

#include "core/DataPool.h"
#include "home/RegisterHome.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "BenchMain.h"

namespace {

std::string Home() {
    nlohmann::json u = nlohmann::json::array(), x = nlohmann::json::array(), y = nlohmann::json::array(),
                   r = nlohmann::json::array(), diary = nlohmann::json::array();
    for (int i = 0; i < 500; ++i) {
        u.push_back(1 + i % 3);
        x.push_back((i % 2 ? 10000 : 0) + i % 16);
        y.push_back((i % 2 ? 10000 : 0) + i / 16 % 8);
        r.push_back(0);
    }
    const int64_t now = 1'700'000'000'000;
    for (int i = 0; i < 200; ++i) diary.push_back({{"a", 1 + i % 4}, {"b", now - i * 60000}, {"c", i % 4 == 3 ? "访客#3" : "访客"}});
    const nlohmann::json m = {{"pd", 1116}, {"roleId", "1"}, {"roleName", "b"}, {"a", 1}, {"b", 2}, {"c", 0}, {"d", 13}, {"e", 500},
                              {"f", {1, 1, 1, 1}}, {"g", {"", "", "", ""}}, {"h", {0, now, now + 1, 0}}, {"i", 0}, {"j", 1}, {"k", 0},
                              {"l", {{"a", ""}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", "x"}}}, {"m", 1}, {"n", 0}, {"o", 0}, {"p", ""},
                              {"q", "小白"}, {"r", 1}, {"s", 0}, {"t", u}, {"u", u}, {"v", nlohmann::json::array()}, {"w", "晨光"},
                              {"x", diary}, {"y", 7}, {"z", nlohmann::json::array()}, {"A", x}, {"B", y}, {"C", r}};
    return m.dump();
}

struct Scene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    UIManager* ui = nullptr;
    JiaYuanPanel* home = nullptr;
    const std::string text = Home();

    Scene() {
        plat::Log::SetSink([](bool, std::string_view) {});
        plat::RegisterPlatformComponents();
        RegisterHome(plat::ComponentRegistry::Global());
        PanelLoader::SetCache(&cache);
        runtime().input().SetScreenSize(720, 1280);
        DataPool& p = *DataPool::instance;
        // The pool was made before the home registered: its routes and factories go in now.
        RegisterHomeModels(p);
        p.jiaYuanModel = p.factories.jiaYuanModel();
        p.fJiaYuanModel = p.factories.fJiaYuanModel();
        // From a string, not the literal in place: gcc 12 takes that assignment, inlined here, for
        // an overlapping copy (-Wrestrict).
        p.roleVo.roleId = std::string("1");
        p.SetServerTime(1'700'000'000'000);
        p.AddServerData(text);
        Frame();
        plat::GameObject* root = runtime().Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
        home = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
        if (home) home->Create(0);
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~Scene() override { PanelLoader::SetCache(nullptr); }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

void BM_ParseOnly(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) benchmark::DoNotOptimize(plat::JsonParse(s.text));
}
BENCHMARK(BM_ParseOnly);

void BM_RouteUpdateAndRedraw(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.home) return state.SkipWithError("the home screen did not open");
    DataPool& p = *DataPool::instance;
    for (auto _ : state) {
        p.AddServerData(s.text);
        s.Frame();
    }
    state.counters["pieces"] = double(p.jiaYuanModel->useJiaJuList.size());
}
BENCHMARK(BM_RouteUpdateAndRedraw);

} // namespace

CLIENT_BENCHMARK_MAIN()
