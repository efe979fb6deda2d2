// Real screens' frames while floating tips wait and rise (/1) against the same frames with no
// tip (/0), in the same run: the bag's items and equipment tabs, the home with its figures and
// the main screen over the campaign. Every two seconds an idle wave brings two reward tips, and every
// three seconds a tap brings one more, so that tips always wait, rise and go, and the screen is
// measured for them again and again. Each frame ends with the headless renderer's
// pass, as the client's does. The ratio of each pair is printed at the end, with its target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "platform/render/headless/HeadlessRenderer.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/TipBand.h"
#include "ui/panels/TipsPanel.h"

#include "BagScene.h"
#include "BenchMain.h"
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

void BM_HomeFrameTips(benchmark::State& state) {
    HomeScene scene;
    if (!scene.home) return state.SkipWithError("the home screen did not open");
    plat::HeadlessRenderer renderer{scene.runtime()};
    int frame = 0;
    const std::uint64_t walks = TipBand::walks();
    for (auto _ : state) {
        Tips(state, *scene.ui, frame++);
        scene.Frame();
    }
    state.counters["walks_per_frame"] = double(TipBand::walks() - walks) / double(frame);
}
BENCHMARK(BM_HomeFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MainScreenFrameTips(benchmark::State& state) {
    MainScreenScene scene;
    if (!scene.ui) return state.SkipWithError("the main screen did not open");
    plat::HeadlessRenderer renderer{scene.runtime()};
    int frame = 0;
    const std::uint64_t walks = TipBand::walks();
    for (auto _ : state) {
        Tips(state, *scene.ui, frame++);
        scene.Frame();
    }
    state.counters["walks_per_frame"] = double(TipBand::walks() - walks) / double(frame);
}
BENCHMARK(BM_MainScreenFrameTips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Prints, once every run is in, how much longer each screen's frame takes with tips than
// without, against the target.
class RatioReporter : public bench::CheckedReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the pair; it comes after the single runs.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || !(median || (r.run_type == Run::RT_Iteration && r.iterations > 0))) continue;
            const std::string& name = r.run_name.function_name;
            auto& times = r.run_name.args == "1" ? tips_ : r.run_name.args == "2" ? slots_ : none_;
            if (median || !medians_.count(name + r.run_name.args)) times[name] = r.GetAdjustedCPUTime();
            if (median) medians_.insert(name + r.run_name.args);
        }
        CheckedReporter::ReportRuns(runs);
    }
    void Finalize() override {
        for (const auto& [name, none] : none_) {
            const auto it = tips_.find(name);
            if (it == tips_.end() || none <= 0) continue;
            const double ratio = it->second / none;
            const auto slots = slots_.find(name);
            const double before = slots == slots_.end() ? 0 : slots->second;
            std::printf("%s: no tips %.1f us, tips waiting and rising %.1f us, ratio %.2fx (target %.1fx: %s); "
                        "the same tips in the shared slots, no band sought, %.1f us (%.2fx)\n",
                        name.c_str(), none, it->second, ratio, kTarget, ratio <= kTarget ? "met" : "missed", before,
                        before > 0 ? it->second / before : 0.0);
        }
        CheckedReporter::Finalize();
    }

private:
    std::map<std::string, double> none_, tips_, slots_;
    std::set<std::string> medians_;
};

} // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return bench::Run(argc, argv, &reporter);
}
