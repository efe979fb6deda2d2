#include <algorithm>
#include <vector>

#include "WidgetFixture.h"
#include "platform/render/DrawOrder.h"

using namespace plat;

namespace {

// Stands in for an effect whose renderers have the given sorting orders: each material is drawn
// at base + its order, and the effect uses numbers up to its largest order.
class FakeEffect : public RenderQueueEffect {
public:
    FakeEffect(int depth, std::vector<int> orders) : depth_(depth), orders_(std::move(orders)) {}
    int EffectDepth() const override { return depth_; }
    int ApplyRenderQueue(int base) override {
        this->base = base;
        materials.clear();
        int mx = 0;
        for (int o : orders_) {
            materials.push_back(base + o);
            mx = std::max(mx, o);
        }
        return mx;
    }
    int base = -1;
    std::vector<int> materials;
    int depth_;

private:
    std::vector<int> orders_;
};

std::vector<int> Queues(UIPanel* p) {
    std::vector<int> q;
    for (auto& dc : p->drawCalls()) q.push_back(dc.renderQueue);
    return q;
}

} // namespace

class RenderQueueTest : public WidgetTest {
protected:
    // A panel whose draw calls hold widgets up to depths 5, 10 and 20 (one atlas each, so none
    // batch together).
    UIPanel* ThreeCalls(const std::string& name, int depth) {
        UIPanel* p = Panel(root, name, depth);
        const int depths[] = {5, 10, 20};
        for (int d : depths) {
            auto* s = Child(p->gameObject(), "w" + std::to_string(d))->AddComponent<UISprite>();
            s->SetAtlas("atlas" + std::to_string(d));
            s->SetDepth(d);
        }
        return p;
    }
};

TEST_F(RenderQueueTest, EffectBetweenDrawCallsTakesItsNumbersAndShiftsTheRest) {
    rootPanel->SetDepth(-1); // the root panel has no widgets: it takes no numbers
    UIPanel* p = ThreeCalls("P", 0);
    UIPanel* next = ThreeCalls("Next", 1);
    FakeEffect fx(12, {0, 2});
    p->AddRenderQueue(&fx);

    UIPanel::NumberAll(runtime());
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3005}));
    EXPECT_EQ(fx.base, 3002);
    EXPECT_EQ(fx.materials, (std::vector<int>{3002, 3004}));
    EXPECT_EQ(p->selfRenderQueueCount(), 4);
    EXPECT_EQ(Queues(next).front(), 3007);

    // Raising the effect to the largest depth puts it after the last call.
    fx.depth_ = 20;
    p->SortRenderQueue();
    UIPanel::NumberAll(runtime());
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3002}));
    EXPECT_EQ(fx.base, 3003);
    EXPECT_EQ(Queues(next).front(), 3007);
    p->RemoveRenderQueue(&fx);
}

TEST_F(RenderQueueTest, EffectPlacementCases) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::vector<int>>> effects; // depth, sorting orders
        std::vector<int> calls;
        std::vector<int> bases;
        int nextStart;
    };
    const Case cases[] = {
        {"below every widget", {{1, {0}}}, {3001, 3002, 3003}, {3000}, 3005},
        {"at or past the deepest widget", {{25, {0}}}, {3000, 3001, 3002}, {3003}, 3005},
        {"no effects", {}, {3000, 3001, 3002}, {}, 3003},
        {"two at one depth keep consecutive ranges", {{7, {0, 1}}, {7, {0}}}, {3000, 3004, 3005}, {3001, 3003}, 3008},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rootPanel->SetDepth(-1);
        UIPanel* p = ThreeCalls("P", 0);
        UIPanel* next = ThreeCalls("Next", 1);
        std::vector<std::unique_ptr<FakeEffect>> fx;
        for (auto& [d, orders] : k.effects) {
            fx.push_back(std::make_unique<FakeEffect>(d, orders));
            p->AddRenderQueue(fx.back().get());
        }
        UIPanel::NumberAll(runtime());
        EXPECT_EQ(Queues(p), k.calls);
        std::vector<int> bases;
        for (auto& f : fx) bases.push_back(f->base);
        std::sort(bases.begin(), bases.end());
        EXPECT_EQ(bases, k.bases);
        EXPECT_EQ(Queues(next).front(), k.nextStart);
        runtime().Destroy(p->gameObject());
        runtime().Destroy(next->gameObject());
    }
}

TEST_F(RenderQueueTest, BatchingAndFixedStartModes) {
    UIPanel* p = Panel(root, "P", 0);
    // Same atlas in a row batches; another material in between splits.
    const char* atlases[] = {"a", "a", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto* s = Child(p->gameObject(), "s" + std::to_string(i))->AddComponent<UISprite>();
        s->SetAtlas(atlases[i]);
        s->SetDepth(i);
    }
    ASSERT_EQ(p->drawCalls().size(), 3u);
    EXPECT_EQ(p->drawCalls()[0].count, 2u);

    UIPanel* fixed = ThreeCalls("Fixed", 1);
    fixed->SetRenderQueueMode(RenderQueueMode::StartAt);
    fixed->SetStartingRenderQueue(4000);
    UIPanel* after = ThreeCalls("After", 2);
    UIPanel::NumberAll(runtime());
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3002}));
    EXPECT_EQ(Queues(fixed), (std::vector<int>{4000, 4001, 4002}));
    EXPECT_EQ(Queues(after).front(), 4003);

    fixed->SetRenderQueueMode(RenderQueueMode::Explicit);
    UIPanel::NumberAll(runtime());
    EXPECT_EQ(Queues(fixed), (std::vector<int>{4000, 4000, 4000}));
    EXPECT_EQ(Queues(after).front(), 4001);
}

// A figure is drawn over every widget of its own panel and of the panels drawn before it, whatever
// queue its sorter gave it, under those of later panels; one in no panel over everything.
TEST_F(RenderQueueTest, AFigureIsDrawnOverItsOwnPanelAndUnderLaterOnes) {
    UIPanel* low = ThreeCalls("Low", 1);
    UIPanel* high = ThreeCalls("High", 2);
    GameObject* figure = Child(low->gameObject(), "figure");
    GameObject* loose = runtime().Create("loose");
    struct Case {
        GameObject* figure;
        UIPanel* panel;
        bool over;
    } cases[] = {{figure, low, true}, {figure, high, false}, {loose, high, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure->name() + " / " + c.panel->gameObject()->name());
        ASSERT_FALSE(c.panel->widgets().empty());
        for (const Widget* w : c.panel->widgets()) EXPECT_EQ(DrawnOver(runtime(), *c.figure, *w), c.over);
    }
    high->SetDepth(0); // now drawn before the figure's panel
    for (const Widget* w : high->widgets()) EXPECT_TRUE(DrawnOver(runtime(), *figure, *w));
}
