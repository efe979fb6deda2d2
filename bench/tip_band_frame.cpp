// Real screens' frames while floating tips wait and rise (/1) against the same frames with no
// tip (/0), in the same run: the bag's items and equipment tabs, the friends list, the home with
// its figures and the main screen over the campaign. Every two seconds an idle wave brings two reward tips and
// every three seconds a tap brings one more, so that tips always wait, rise and go and the screen
// is measured for them again and again; /2 shows the same tips at once in the shared slots, as
// before the band, the screen unseen. Each frame ends with the headless renderer's pass, as the
// client's does. The ratios are printed at the end (CPU time: the machine is shared), with the
// target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/render/headless/HeadlessRenderer.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/TipBand.h"
#include "ui/panels/TipsPanel.h"

#include "ArgTimes.h"
#include "BagScene.h"
#include "BenchMain.h"
#include "FriendScene.h"
#include "HomeScene.h"
#include "MainScreenScene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTarget = 1.2;

// A tip shown as before the band: at once, in the next shared slot, the screen unseen.
void SharedSlotTip(UIManager& ui, const std::string& desc) {
    static int slot = 0;
    plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/TipsPanel", ui.center ? ui.center.Get() : ui.gameObject());
    if (!go) return;
    go->SetLocalPosition({0, float(200 - 50 * (slot++ % 6)), 0});
    if (TipsPanel* tip = go->GetComponent<TipsPanel>()) tip->Create(desc);
}

// The tips of frame `frame`: none (/0), through the panel manager and its band (/1), or in the
// shared slots as before the band (/2).
void Tips(const benchmark::State& state, UIManager& ui, int frame) {
    const int64_t mode = state.range(0);
    if (mode == 0) return;
    if (frame % 120 == 0) {
        if (mode == 1) ui.CreateRewardTips({"获得金币+7100", "获得经验+1065"});
        else for (const char* desc : {"获得金币+7100", "获得经验+1065"}) SharedSlotTip(ui, desc);
    }
    if (frame % 180 == 90) {
        if (mode == 1) ui.CreateTipsPanel("金币不足");
        else SharedSlotTip(ui, "金币不足");
    }
}

// The bag open on its items tab, or on its equipment tab.
void BagFrames(benchmark::State& state, bool equipment) {
    BagScene scene;
    if (!scene.panel) return state.SkipWithError("the bag panel did not open");
    scene.timeLine.emplace(); // the tips end their lives through it
    if (equipment) scene.panel->radioChangeHandler0(PackagePanel::kTabEquip);
    scene.rt.Frame(kFrame);
    UIManager* ui = UIManager::instance;
    if (!ui) return state.SkipWithError("no panel manager");
    plat::HeadlessRenderer renderer{scene.rt};
    int frame = 0;
    const std::uint64_t walks = TipBand::walks();
    for (auto _ : state) {
        Tips(state, *ui, frame++);
        scene.rt.Frame(kFrame);
        scene.timeLine->Update();
    }
    state.counters["walks_per_frame"] = double(TipBand::walks() - walks) / double(frame);
}

void BM_BagItemsFrameTips(benchmark::State& state) { BagFrames(state, false); }
BENCHMARK(BM_BagItemsFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BagEquipmentFrameTips(benchmark::State& state) { BagFrames(state, true); }
BENCHMARK(BM_BagEquipmentFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A scene of the client's game (the home, the main screen), its panel manager `ui`.
template <class Scene>
void SceneFrames(benchmark::State& state, Scene& scene, bool open) {
    if (!open) return state.SkipWithError("the screen did not open");
    plat::HeadlessRenderer renderer{scene.runtime()};
    int frame = 0;
    const std::uint64_t walks = TipBand::walks();
    for (auto _ : state) {
        Tips(state, *scene.ui, frame++);
        scene.Frame();
    }
    state.counters["walks_per_frame"] = double(TipBand::walks() - walks) / double(frame);
}

void BM_FriendListFrameTips(benchmark::State& state) {
    FriendScene scene;
    SceneFrames(state, scene, scene.Filled());
}
BENCHMARK(BM_FriendListFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameTips(benchmark::State& state) {
    HomeScene scene;
    SceneFrames(state, scene, scene.home != nullptr);
}
BENCHMARK(BM_HomeFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MainScreenFrameTips(benchmark::State& state) {
    MainScreenScene scene;
    SceneFrames(state, scene, scene.ui != nullptr);
}
BENCHMARK(BM_MainScreenFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Prints, once every run is in, how much longer each screen's frame takes with tips than
// without, against the target, and than with the same tips in the shared slots.
class RatioReporter : public bench::ArgTimesReporter {
public:
    RatioReporter() : ArgTimesReporter(true) {}
    void Finalize() override {
        const std::map<std::string, double>& tips = Times("1");
        const std::map<std::string, double>& slots = Times("2");
        for (const auto& [name, none] : Times("0")) {
            const auto it = tips.find(name);
            if (it == tips.end() || none <= 0) continue;
            const double ratio = it->second / none;
            const auto before = slots.find(name);
            const double shared = before == slots.end() ? 0 : before->second;
            std::printf("%s: no tips %.1f us, tips waiting and rising %.1f us, ratio %.2fx (target %.1fx: %s); "
                        "the same tips in the shared slots, no band sought, %.1f us (the band costs %.2fx that)\n",
                        name.c_str(), none, it->second, ratio, kTarget, ratio <= kTarget ? "met" : "missed", shared,
                        shared > 0 ? it->second / shared : 0.0);
        }
        CheckedReporter::Finalize();
    }
};

} // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return bench::Run(argc, argv, &reporter);
}
