// The camp war's bullet comments: 20 streak news a second reaching a feeder and two comment
// views (the live board's and the battle view's), against the same scene's frames without
// news, at 60 frames a second over 60 s of game time. The feeder releases one text a second,
// so its queue grows by about 19 a second; it is never cleared, by design.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ClientLayers.h"
#include "platform/runtime/Log.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuView.h"
#include "pvp/campwar/model/ZhenYingModel.h"

#include "PanelScene.h"
#include "core/FeatureRegistry.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPerRound = 60, kSeconds = 60;

std::string News(int i) {
    return nlohmann::json{{"pd", 1124},
                          {"als", {{{"a", "勇者" + std::to_string(i)}, {"b", "对手"}, {"c", 1}, {"d", 3 + i % 10}, {"e", i % 7 == 0}}}}}
        .dump();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    PanelScene scene([] { RunFeatureRegistrations(ClientLayer::pvp()); });
    scene.pool->Init();
    scene.pool->zhenYingModel = scene.pool->factories.zhenYingModel();
    plat::GameObject* root = scene.rt.Create("UIRoot");
    auto* feeder = scene.rt.Create("feeder", root)->AddComponent<ZhenYingZhanDanMuManager>();
    std::vector<ZhenYingZhanDanMuView*> views;
    for (int v = 0; v < 2; ++v)
        if (plat::GameObject* go = PanelLoader::Instantiate(ZhenYingZhanDanMuView::kTemplate, scene.rt.Create("holder", root)))
            views.push_back(go->GetComponent<ZhenYingZhanDanMuView>());
    scene.rt.Frame(0);
    if (views.size() != 2 || !views[0] || views[0]->lines.empty()) {
        std::fprintf(stderr, "campwar_danmu: the comment views did not load\n");
        return 1;
    }
    const auto round = [&](bool news, int& sent) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < kPerRound; ++f) {
            if (news && f % 3 == 0) {
                scene.pool->AddServerData(News(sent++));
                scene.pool->Update();
            }
            scene.rt.Frame(kFrame);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    int sent = 0;
    std::vector<double> idle, busy;
    for (int s = 0; s < 15; ++s) idle.push_back(round(false, sent));
    size_t flying = 0;
    for (int s = 0; s < kSeconds; ++s) {
        busy.push_back(round(true, sent));
        flying = std::max(flying, views[0]->gameObject()->childCount());
    }
    const double a = Median(idle), b = Median(busy);
    std::printf("frame without news:        %8.1f us\n", a / kPerRound * 1e6);
    std::printf("frame at 20 news a second: %8.1f us (two views, up to %zu comments each)\n", b / kPerRound * 1e6, flying);
    std::printf("ratio %.2fx (median of 1 s rounds); queue after %d s: %zu texts from %d news\n", b / a, kSeconds, feeder->list.size(),
                sent);
    if (feeder->list.empty() || flying == 0) {
        std::fprintf(stderr, "campwar_danmu: no comment flew\n");
        return 1;
    }
    return 0;
}
