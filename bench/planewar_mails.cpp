// The support mails (panel 1159) answered by a pd 1132 of 200 mails: the route into the mail
// model, the sort and the redraw of the list, against parsing the same text alone, in one run.
// Counters: the ratio of the two, and the rows the list keeps alive (bounded by its view).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>

#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "BenchMain.h"
#include "support/RegisterFeatures.h"

namespace {

void Register() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    RunFeatureRegistrations(ClientLayer::pvp());
}

std::string Mails() {
    nlohmann::json mails = nlohmann::json::array();
    // Ids come in descending order, from 200 down to 1, and the value under "f" is the same in
    // every mail, so that field alone cannot order the list. Every seventh mail has 3 under "b",
    // and every third has an empty "e", so the rows are not all alike.
    for (int i = 0; i < 200; ++i)
        mails.push_back({{"a", 200 - i}, {"b", i % 7 == 0 ? 3 : 1}, {"c", "支持奖励"},
                         {"d", "您支持的选手获胜，获得奖励" + std::to_string(i)}, {"e", i % 3 ? "3|0|50#1|15|2" : ""},
                         {"f", 1711000000000}, {"g", i % 2 == 0}, {"h", "系统"}, {"i", false}});
    return nlohmann::json{{"pd", 1132}, {"operate", 1}, {"rmb", 300}, {"xuejing", 40}, {"emails", mails}}.dump();
}

struct MailScene : PanelScene {
    UIManager* ui = nullptr;
    WeiMianZhanYaZhuInfoPanel* panel = nullptr;
    // Built once, before the constructor body, so making the text is never part of the timed loop,
    // and parse and route read the same bytes.
    std::string text = Mails();

    MailScene() : PanelScene(&Register, true) {
        plat::Log::SetSink([](bool, std::string_view) {});
        pool->weiMianZhanModel = pool->factories.weiMianZhanModel();
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
        rt.Frame(0);
        // The component is looked up only after the first frame. If the panel was not created the
        // pointer stays null, and the benchmark skips with an error instead of using it.
        panel = go ? go->GetComponent<WeiMianZhanYaZhuInfoPanel>() : nullptr;
    }
    // The loader's cache and test state are reset here, ahead of the destruction of the PanelScene
    // base.
    ~MailScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

void BM_MailsRouteSortRedrawAgainstParse(benchmark::State& s) {
    MailScene scene;
    if (!scene.panel) return s.SkipWithError("the mail list did not open");
    using Clock = std::chrono::steady_clock;
    Clock::duration parse{}, route{};
    for (auto _ : s) {
        const auto t0 = Clock::now();
        // The parsed value is thrown away, so DoNotOptimize is needed to keep the compiler from
        // dropping work it could prove unused.
        benchmark::DoNotOptimize(nlohmann::json::parse(scene.text));
        // One reading ends the parse and starts the route, so nothing falls between the two spans.
        const auto t1 = Clock::now();
        scene.pool->UpdateModels(scene.text);
        // The frame is inside the route's span so that the redraw caused by the message is counted
        // with it.
        scene.rt.Frame(0);
        route += Clock::now() - t1;
        parse += t1 - t0;
    }
    // The route has to read the text itself, so the ratio includes a parse of its own: 3.0 would
    // mean a message costs three plain parses. The fallback of 1 avoids a division by zero when
    // the clock saw no time pass.
    s.counters["route_over_parse"] = double(route.count()) / double(parse.count() ? parse.count() : 1);
    // Read after many identical messages: 200 means that repeated mails did not pile up in the
    // model.
    s.counters["mails"] = double(scene.pool->weiMianZhanModel->weiMianEmailData.cells.size());
    s.counters["rows_alive"] = double(scene.panel->scroller->bars.size());
}
BENCHMARK(BM_MailsRouteSortRedrawAgainstParse)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
