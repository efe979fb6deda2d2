// Frame cost of the self-made lists against their record count, in the same run: a drag list
// dragged one pitch per frame (20 records vs 10,000), and a one-by-one list of mixed heights
// flung one clip move at a time (100 vs 10,000). Both should cost the same per step whatever the
// count: a fixed set of cells, places from prefix sums.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "support/StartupGame.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfWrapContent.h"
#include "ui/panels/PanelLoader.h"
#include "BenchMain.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

// The lightest possible cell: it only stores its record number, so the timing shows the list's own
// work. The record must arrive as an int, since any_cast throws on any other type; the loop below
// passes its int index.
class BenchCell : public SelfScrollBar {
public:
    PLAT_COMPONENT(BenchCell)
    void Create(const EventParam& obj) override { shown = std::any_cast<int>(obj); }
    int shown = 0;
};

void BM_DragListOnePitchPerFrame(benchmark::State& state) {
    const int records = int(state.range(0));
    plat::Runtime rt;
    rt.Create("Camera")->AddComponent<plat::UICamera>();
    // This function keeps ownership and gives the list a bare pointer on each AddChild, so the
    // template has to live through the timed loop.
    auto cell = plat::GameObject::NewInert("Cell");
    cell->SetLayer(plat::UICamera::kEventLayer);
    cell->AddComponent<plat::BoxCollider>()->size = {600, 100, 1};
    cell->AddComponent<BenchCell>();
    plat::GameObject* go = rt.Create("List");
    go->AddComponent<plat::UIPanel>()->SetBaseClipRegion({0, 0, 600, 350});
    plat::GameObject* content = rt.Create("Content", go);
    content->SetLayer(plat::UICamera::kEventLayer); // cells take the content's layer
    auto* list = go->AddComponent<SelfScrollView>();
    list->dragObject = content;
    list->movement = Movement::Vertical;
    // Must match the 350 height of the clip region above. With cells 100 high, three and a half
    // fit in view.
    list->seeSize = 350;
    long recycled = 0;
    // Counts the list's change calls; the total feeds the recycled_per_frame counter.
    list->ChangeCall = CallFunction::Keyed(&recycled, 1, [&recycled] { ++recycled; });
    rt.Frame(0);
    for (int i = 0; i < records; ++i) list->AddChild(cell.get(), i, {0, 0, -1});
    plat::Vec2 pointer = plat::UICamera::UIToScreen(rt.input(), {0, 125});
    // Pressed once and never released, so all the moves in the loop belong to one drag. The frame
    // after it lets the press be handled before the first move.
    rt.input().PointerDown(pointer);
    rt.Frame(1.0 / 60);
    // Bounce inside the range so every frame recycles one cell.
    const float top = list->childSize - list->seeSize - 100;
    float dir = 100;
    for (auto _ : state) {
        const float y = content->localPosition().y;
        // Turns around before a step would leave the range. With a childSize of 2000, top is 1550:
        // at y 1500 a further 100 would give 1600, so dir becomes -100 and the content heads for
        // 1400. The position is read back from the content, not counted, so the turn follows where
        // the list really is.
        if (y + dir > top || y + dir < 100) dir = -dir;
        pointer.y += dir;
        rt.input().PointerMove(pointer);
        rt.Frame(1.0 / 60);
    }
    state.counters["cells"] = double(list->al.length);
    state.counters["recycled_per_frame"] = benchmark::Counter(double(recycled) / double(state.iterations()));
}
BENCHMARK(BM_DragListOnePitchPerFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OneByOneListClipMove(benchmark::State& state) {
    const int records = int(state.range(0));
    testsupport::StartupGame game;
    plat::RegisterPlatformComponents();
    RegisterUiFeature(FeaturePhase::Components);
    // Writes one template per height. The height appears in the file name, in the sprite and in
    // the total summed below, and the three must agree or the bounce limit is wrong.
    for (int h : {40, 70, 110})
        testsupport::WriteFile(game.shippedDir() / ("Bench/Cell" + std::to_string(h) + ".json"),
                               R"({ "format": 1, "root": { "name": "C", "components": [
                                   { "type": "UISprite", "width": 300, "height": )" + std::to_string(h) +
                                   R"( }, { "type": "SelfScrollerBar" } ] } })");
    plat::GameObject* go = game.runtime().Create("Wrap");
    auto* panel = go->AddComponent<plat::UIPanel>();
    panel->SetBaseClipRegion({0, 0, 300, 400});
    go->AddComponent<plat::UIScrollView>()->movement = plat::ScrollMovement::Vertical;
    game.runtime().Create("Container", go);
    auto* list = go->AddComponent<SelfWrapContent>();
    const int heights[] = {40, 70, 110};
    float total = 0;
    for (int i = 0; i < records; ++i) {
        list->SetData("Bench/Cell" + std::to_string(heights[i % 3]), i);
        // The full length of the list: 100 records give 33 groups of 220 plus one 40, so 7300.
        total += float(heights[i % 3]);
    }
    list->Init();
    // Well below the smallest height, 40, so no single move can jump over a whole cell.
    float step = 9;
    long made = 0;
    for (auto _ : state) {
        const float u = go->localPosition().y;
        // Keeps the 400-high window inside the list. For 100 records the limit is 6900: at 6894
        // another 9 would pass it, so the step turns negative and the next position is 6885.
        if (u + step > total - 400 || u + step < 0) step = -step;
        go->SetLocalPosition(go->localPosition() + plat::Vec3(0, step, 0));
        // The offset moves against the object by the same amount, so the window stays still on
        // screen while the content slides through it. Changing one without the other would shift
        // the window itself.
        panel->SetClipOffset(panel->clipOffset() - plat::Vec2(0, step));
        game.Frame(0); // the dropped cells go at the frame's end
        // Read after the frame, so cells already dropped are not counted. The sum is divided by
        // the iterations to give the average number alive.
        made += long(list->container->childCount());
    }
    state.counters["live_cells"] = benchmark::Counter(double(made) / double(state.iterations()));
}
BENCHMARK(BM_OneByOneListClipMove)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

CLIENT_BENCHMARK_MAIN()
