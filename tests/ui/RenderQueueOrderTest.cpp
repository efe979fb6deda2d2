/*
 * Checks how panels hand out render queue numbers to their draw calls and to effects placed
 * between them. An effect's sorter registers with its enclosing panel on the first Step and is
 * linked to a ChangeRenderQ, which writes the numbers into materials. NumberAll then numbers the
 * panels, so tests build a scene, Step, Renumber and read the queues back. Further tests cover a
 * fixer that works without a panel, on the renderers below an object, and a component that scrolls
 * a texture over time.
 */
#include "UiFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "ui/render/ChangeMaterialRQ.h"
#include "ui/render/ChangeMaterialRQForChildren.h"
#include "ui/render/ChangeRenderQ.h"
#include "ui/render/MetarialChange.h"
#include "ui/render/SelfRenderQueueSorter.h"

namespace {

// The queues come in draw call order, so a gap between neighbours shows where an effect took its
// numbers.
std::vector<int> Queues(plat::UIPanel* p) {
    std::vector<int> q;
    for (const auto& dc : p->drawCalls()) q.push_back(dc.renderQueue);
    return q;
}

} // namespace

class RenderQueueOrderTest : public UiTest {
protected:
    // A panel whose draw calls hold widgets up to depths 5, 10 and 20 (one atlas each, so none
    // batch together).
    plat::UIPanel* ThreeCalls(const std::string& name, int depth) {
        // With no effects, the three calls of the first panel get 3000, 3001 and 3002; the
        // expected values below are shifts from that.
        plat::GameObject* go = runtime().Create(name, center);
        auto* panel = go->AddComponent<plat::UIPanel>();
        panel->SetDepth(depth);
        for (int d : {5, 10, 20}) {
            auto* s = runtime().Create("w" + std::to_string(d), go)->AddComponent<plat::UISprite>();
            s->SetAtlas("atlas" + std::to_string(d));
            s->SetDepth(d);
        }
        return panel;
    }

    // An effect at `depth` under `parent`, one child renderer per sorting order, each with its
    // own shared material.
    SelfRenderQueueSorter* Effect(plat::GameObject* parent, const std::string& name, int depth,
                                  const std::vector<int>& orders) {
        plat::GameObject* fx = runtime().Create(name, parent);
        auto* sorter = fx->AddComponent<SelfRenderQueueSorter>();
        // The depth is written before the first Step, so the sorter already has it when it
        // registers with its panel.
        sorter->depth = depth;
        for (size_t i = 0; i < orders.size(); ++i) {
            auto mat = std::make_shared<plat::Material>(name + "_m" + std::to_string(i));
            // Keeping the source materials here lets a test look at them after the renderers have
            // switched to copies. Indexes run on across effects, so shared[0] belongs to the first
            // effect built.
            shared.push_back(mat);
            auto* r = runtime().Create("r" + std::to_string(i), fx)->AddComponent<plat::Renderer>();
            r->SetSharedMaterials({mat});
            r->SetSortingOrder(orders[i]);
        }
        return sorter;
    }

    static std::vector<int> MaterialQueues(SelfRenderQueueSorter* s) {
        std::vector<int> q;
        // Passing true includes inactive renderers, and -1 marks an empty material slot.
        for (plat::Renderer* r : s->gameObject()->GetComponentsInChildren<plat::Renderer>(true))
            for (const auto& m : r->sharedMaterials()) q.push_back(m ? m->renderQueue : -1);
        return q;
    }

    // Queue numbers change only in this call; Step or a depth change alone leaves them as they
    // are.
    void Renumber() { plat::UIPanel::NumberAll(runtime()); }

    std::vector<std::shared_ptr<plat::Material>> shared;
};

// Depth 12 falls between the calls ending at 10 and 20. The effect starts at 3002, its orders 0
// and 2 become 3002 and 3004, and the last call moves to 3005. The panel counts 4 numbers for the
// effect, its highest order plus 2, so the next panel starts at 3000 + 3 + 4 = 3007 and 3006 stays
// unused.
TEST_F(RenderQueueOrderTest, EffectTakesNumbersBetweenDrawCallsAndKeepsItsInnerOrder) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    plat::UIPanel* next = ThreeCalls("Next", 2);
    SelfRenderQueueSorter* fx = Effect(p->gameObject(), "Fx", 12, {0, 2});
    Step(); // starts the sorter: it registers with its panel and gets a fixer

    ASSERT_TRUE(fx->changeRenderQ);
    EXPECT_EQ(fx->pn.Get(), p);
    EXPECT_EQ(fx->gameObject()->GetComponent<ChangeRenderQ>(), fx->changeRenderQ.Get());
    for (int pass = 0; pass < 2; ++pass) { // the second renumbering must not lose the offsets
        SCOPED_TRACE(pass);
        Renumber();
        EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3005}));
        EXPECT_EQ(fx->changeRenderQ->RenderQueue(), 3002);
        EXPECT_EQ(fx->changeRenderQ->MaxRenderQueue(), 2);
        EXPECT_EQ(MaterialQueues(fx), (std::vector<int>{3002, 3004}));
        EXPECT_EQ(p->selfRenderQueueCount(), 4);
        EXPECT_EQ(Queues(next).front(), 3007);
    }
    // Copies were made once, named after their source; the shared materials are untouched and
    // the renderers' own order now lives in the queues alone.
    EXPECT_EQ(fx->changeRenderQ->cloneMats.size(), 2u);
    for (plat::Renderer* r : fx->gameObject()->GetComponentsInChildren<plat::Renderer>()) {
        // Sorting orders are reset to 0 once taken over, so the offsets 0 and 2 must be remembered
        // elsewhere for the second pass to give the same numbers.
        EXPECT_EQ(r->sortingOrder(), 0);
        EXPECT_NE(r->sharedMaterials()[0]->name.find("(Clone)"), std::string::npos);
    }
    for (const auto& m : shared) EXPECT_EQ(m->renderQueue, plat::Material::kDefaultRenderQueue);
}

// The effect goes after each draw call whose largest widget depth is not above its own. The calls
// behind it move up by its highest order plus 1, and the next panel by one more: for depth 99 with
// order 1, the effect starts at 3003 and the next panel at 3003 + 3 = 3006.
TEST_F(RenderQueueOrderTest, DepthDecidesWhichDrawCallsTheEffectFollows) {
    struct Case {
        int depth;
        std::vector<int> orders;
        int base;
        std::vector<int> calls;
        int nextStart;
    } cases[] = {
        {4, {0, 2}, 3000, {3003, 3004, 3005}, 3007},  // below every widget: before the whole panel
        {5, {0, 2}, 3001, {3000, 3004, 3005}, 3007},  // at a call's largest depth: after that call
        {12, {0}, 3002, {3000, 3001, 3003}, 3005},    // all orders 0: one number
        {20, {0, 2}, 3003, {3000, 3001, 3002}, 3007}, // at the deepest widget: after the last call
        {99, {1}, 3003, {3000, 3001, 3002}, 3006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        plat::UIPanel* p = ThreeCalls("P", 1);
        plat::UIPanel* next = ThreeCalls("Next", 2);
        SelfRenderQueueSorter* fx = Effect(p->gameObject(), "Fx", c.depth, c.orders);
        Step();
        Renumber();
        EXPECT_EQ(fx->changeRenderQ->RenderQueue(), c.base);
        EXPECT_EQ(Queues(p), c.calls);
        EXPECT_EQ(Queues(next).front(), c.nextStart);
        // Both panels have to be gone before the next case, as numbering runs on from panel to
        // panel and leftovers would move the 3000 start.
        runtime().Destroy(p->gameObject());
        runtime().Destroy(next->gameObject());
        Step();
    }
}

// Low at 7 sits between the first two calls and gets 3001, which pushes High to 3003. Raised to
// 15, it falls behind High, so High gets 3002 and Low 3003, while the last call keeps 3004.
TEST_F(RenderQueueOrderTest, RaisingTheDepthMovesTheEffectFromTheNextRenumbering) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    SelfRenderQueueSorter* low = Effect(p->gameObject(), "Low", 7, {0});
    SelfRenderQueueSorter* high = Effect(p->gameObject(), "High", 12, {0});
    Step();
    Renumber();
    EXPECT_EQ(low->changeRenderQ->RenderQueue(), 3001);
    EXPECT_EQ(high->changeRenderQ->RenderQueue(), 3003);

    low->SetDepth(15); // past depth 10 and past the other effect: the list is re-sorted
    EXPECT_EQ(low->changeRenderQ->RenderQueue(), 3001); // numbers change only on renumbering
    Renumber();
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3004}));
    EXPECT_EQ(high->changeRenderQ->RenderQueue(), 3002);
    EXPECT_EQ(low->changeRenderQ->RenderQueue(), 3003);

    // A direct write waits for the next sort.
    low->depth = 0;
    // Writing the field skips the re-sort that SetDepth triggers, so the sort is asked for by
    // hand. At depth 0 the effect comes before the first call and takes 3000.
    p->SortRenderQueue();
    Renumber();
    EXPECT_EQ(low->changeRenderQ->RenderQueue(), 3000);
    EXPECT_EQ(Queues(p), (std::vector<int>{3001, 3002, 3004}));
}

TEST_F(RenderQueueOrderTest, EffectsAtOneDepthGetConsecutiveRanges) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    SelfRenderQueueSorter* a = Effect(p->gameObject(), "A", 12, {0, 1});
    SelfRenderQueueSorter* b = Effect(p->gameObject(), "B", 12, {0, 1});
    Step();
    Renumber();
    std::vector<int> bases{a->changeRenderQ->RenderQueue(), b->changeRenderQ->RenderQueue()};
    // The order of two effects at equal depth is left open, so the bases are sorted before
    // comparing. Each effect needs two numbers, giving 3002 and 3004, and the last call follows at
    // 3006.
    std::sort(bases.begin(), bases.end());
    EXPECT_EQ(bases, (std::vector<int>{3002, 3004}));
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3006}));
}

// A skeleton with three materials reserves numbers as if its highest order were 2, so the panels
// count the same as for orders 0 and 2. The difference lies in the writing: its materials share
// the base, 3002, and are not spread over the range.
TEST_F(RenderQueueOrderTest, SkeletonTakesOneNumberPerMaterialAllAtTheBase) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    plat::UIPanel* next = ThreeCalls("Next", 2);
    plat::GameObject* fx = runtime().Create("Hero", p->gameObject());
    auto* fixer = fx->AddComponent<ChangeRenderQ>();
    auto* sorter = fx->AddComponent<SelfRenderQueueSorter>();
    sorter->depth = 12;
    auto data = std::make_shared<plat::SkeletonData>();
    data->materialCount = 3;
    // The one child's player is picked up when it arrives.
    auto tree = plat::GameObject::NewInert("Skeleton");
    auto* player = tree->AddComponent<plat::SkeletonPlayer>();
    player->SetSkeletonData(data);
    runtime().Adopt(std::move(tree), fx);
    Step();
    ASSERT_EQ(fixer->anim.Get(), player);
    EXPECT_EQ(sorter->changeRenderQ.Get(), fixer);

    Renumber();
    EXPECT_EQ(fixer->RenderQueue(), 3002);
    EXPECT_EQ(fixer->MaxRenderQueue(), 2);
    EXPECT_EQ(player->materialQueues(), (std::vector<int>{3002, 3002, 3002}));
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3005}));
    EXPECT_EQ(Queues(next).front(), 3007);
}

TEST_F(RenderQueueOrderTest, SharedMaterialsAreWrittenWhenCopiesAreNotWanted) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    SelfRenderQueueSorter* fx = Effect(p->gameObject(), "Fx", 12, {1});
    // A fixer added before the first Step is the one the sorter uses, so this setting is already
    // in force at the first numbering. Without copies the queue lands on the source material
    // itself: 3002 plus order 1 is 3003.
    fx->gameObject()->AddComponent<ChangeRenderQ>()->destroyMat = false;
    Step();
    Renumber();
    EXPECT_TRUE(fx->changeRenderQ->cloneMats.empty());
    EXPECT_EQ(shared[0]->renderQueue, 3003);
}

TEST_F(RenderQueueOrderTest, DestroyedEffectsAndPanelsLeaveTheNumberingSound) {
    plat::UIPanel* p = ThreeCalls("P", 1);
    SelfRenderQueueSorter* fx = Effect(p->gameObject(), "Fx", 12, {0, 2});
    Step();
    Renumber();
    // A destroyed effect must leave the panel's list, or the next numbering would follow a freed
    // object. The gap closes too, and the last call returns from 3005 to 3002.
    runtime().Destroy(fx->gameObject());
    Step();
    EXPECT_TRUE(p->renderQueueEffects().empty());
    Renumber();
    EXPECT_EQ(Queues(p), (std::vector<int>{3000, 3001, 3002}));

    // The panel goes first: the effect, moved out of it, must not reach the freed panel.
    SelfRenderQueueSorter* orphan = Effect(p->gameObject(), "Orphan", 12, {0});
    Step();
    // Moving the effect out first lets it outlive its panel; otherwise both would go together. Its
    // panel reference must then read as empty, and its own destruction has to work without a panel
    // to sign off from.
    orphan->gameObject()->SetParent(center);
    runtime().Destroy(p->gameObject());
    Step();
    EXPECT_FALSE(orphan->pn);
    runtime().Destroy(orphan->gameObject());
    Step();

    // Outside any panel: a logged error and no numbers.
    testsupport::LogCapture log;
    SelfRenderQueueSorter* stray = Effect(center, "Stray", 3, {0});
    Step();
    EXPECT_FALSE(stray->pn);
    EXPECT_TRUE(log.Contains("lies inside no panel"));
}

// The template links the sorter to the fixer on its own object. A copy must point to the copied
// fixer, or both effects would write through one. No Step runs here, so the link has to come from
// the copying itself and not from a lookup at start.
TEST_F(RenderQueueOrderTest, TemplateCopyKeepsItsOwnFixer) {
    files["UI/Test/Fx"] = R"({ "format": 1, "root": { "name": "Fx", "components": [
        { "type": "ChangeRenderQ", "destroyMat": false },
        { "type": "SelfRenderQueueSorter", "depth": 3, "changeRenderQ": ".:ChangeRenderQ" } ] } })";
    plat::UIPanel* p = ThreeCalls("P", 1);
    plat::GameObject* fx = cache.Instantiate(runtime(), "UI/Test/Fx", p->gameObject());
    ASSERT_NE(fx, nullptr);
    plat::GameObject* copy = runtime().Instantiate(*fx, p->gameObject());
    auto* sorter = copy->GetComponent<SelfRenderQueueSorter>();
    ASSERT_NE(sorter, nullptr);
    EXPECT_EQ(sorter->depth, 3);
    EXPECT_EQ(sorter->changeRenderQ.Get(), copy->GetComponent<ChangeRenderQ>());
    EXPECT_FALSE(sorter->changeRenderQ->destroyMat);
}

// ---- one queue for every renderer below an object ----

TEST_F(RenderQueueOrderTest, ChildrenGetTheQueuePlusTheirOrderOnFreshCopiesEachWrite) {
    plat::GameObject* fx = runtime().Create("Fx", center);
    auto own = std::make_shared<plat::Material>("own");
    auto* ownRenderer = fx->AddComponent<plat::Renderer>();
    ownRenderer->SetSharedMaterials({own});
    ownRenderer->SetSortingOrder(5);
    auto a = std::make_shared<plat::Material>("a");
    auto b = std::make_shared<plat::Material>("b");
    auto* ra = runtime().Create("A", fx)->AddComponent<plat::Renderer>();
    // The empty second slot must stay empty and keep its place, so copying has to skip it and not
    // fail on it.
    ra->SetSharedMaterials({a, nullptr});
    plat::GameObject* hidden = runtime().Create("B", fx);
    auto* rb = runtime().Create("Deep", hidden)->AddComponent<plat::Renderer>();
    rb->SetSharedMaterials({b});
    rb->SetSortingOrder(7);
    hidden->SetActive(false); // inactive renderers are taken over too
    auto* all = fx->AddComponent<ChangeMaterialRQForChildren>();

    all->SetRenderQueue(3100);
    ASSERT_EQ(all->changeRQs.size(), 2u);
    EXPECT_TRUE(all->ifCreate);
    EXPECT_EQ(all->MaxRenderQueue, 7);
    EXPECT_EQ(ra->sharedMaterials()[0]->renderQueue, 3100);
    EXPECT_EQ(ra->sharedMaterials()[1], nullptr);
    EXPECT_EQ(rb->sharedMaterials()[0]->renderQueue, 3107);
    EXPECT_EQ(rb->sortingOrder(), 0);
    EXPECT_EQ(ownRenderer->sortingOrder(), 5); // the object's own renderer is not taken over
    EXPECT_EQ(own->renderQueue, plat::Material::kDefaultRenderQueue);

    // The second write makes new copies from the sources. Order 7 was stored on the first one,
    // since the renderer now reads 0, so the result is 3200 + 7 = 3207 and the offset is not added
    // twice.
    const plat::Material* before = rb->sharedMaterials()[0].get();
    all->SetRenderQueue(3200);
    EXPECT_EQ(all->changeRQs.size(), 2u);
    EXPECT_NE(rb->sharedMaterials()[0].get(), before);
    EXPECT_EQ(rb->sharedMaterials()[0]->renderQueue, 3207);
    EXPECT_EQ(ra->sharedMaterials()[0]->renderQueue, 3200);
    EXPECT_EQ(a->renderQueue, plat::Material::kDefaultRenderQueue);
    EXPECT_EQ(b->renderQueue, plat::Material::kDefaultRenderQueue);

    // Re-applied every frame when asked, still from the taken-over sources.
    all->ifUpdate = true;
    // Only the field is written here, so the new value reaches the materials in the next frame's
    // update, giving 3300 + 7 = 3307.
    all->renderQueue = 3300;
    Step();
    EXPECT_EQ(rb->sharedMaterials()[0]->renderQueue, 3307);
}

// Before Create the fixer just stores the number. A renderer without materials is not taken over,
// so its sorting order stays 2 and is not reset to 0. After the renderer is destroyed, another
// write must not touch it.
TEST_F(RenderQueueOrderTest, MaterialFixerWithoutRendererOrMaterialsDoesNothing) {
    plat::GameObject* go = runtime().Create("Go", center);
    auto* fixer = go->AddComponent<ChangeMaterialRQ>();
    fixer->SetRenderQueue(3100); // not taken over yet
    EXPECT_EQ(fixer->renderQueue, 3100);
    EXPECT_TRUE(fixer->mDynamicMats.empty());

    auto* bare = go->AddComponent<plat::Renderer>();
    bare->SetSortingOrder(2);
    fixer->Create(bare);
    fixer->SetRenderQueue(3100);
    EXPECT_EQ(bare->sortingOrder(), 2);
    runtime().Destroy(bare);
    Step();
    fixer->SetRenderQueue(3200); // the renderer is gone
}

// ---- texture scrolling ----

TEST_F(RenderQueueOrderTest, TextureScrollsWithGameTimeFromARandomWholeStart) {
    plat::GameObject* beam = runtime().Create("Beam", center);
    auto* r = beam->AddComponent<plat::Renderer>();
    r->SetSharedMaterials({std::make_shared<plat::Material>("beam")});
    auto* scroll = beam->AddComponent<MetarialChange>();
    scroll->render = r;
    scroll->offX = 0.5f;
    Step();
    const float start = scroll->initialBeamOffset;
    EXPECT_TRUE(start == 0.0f || start == 1.0f);

    // Time and offset are read together, and the checks use the measured difference, so they do
    // not rely on what the clock showed before the first reading.
    const auto at = [&] {
        return std::pair{float(runtime().clock().time), r->material()->GetTextureOffset("_MainTex")};
    };
    const auto [t0, o0] = at();
    AdvanceTime(1.0);
    const auto [t1, o1] = at();
    EXPECT_NEAR(o0.x, t0 * 0.5f + start, 1e-4f);
    EXPECT_NEAR(o1.x - o0.x, (t1 - t0) * 0.5f, 1e-4f);
    EXPECT_NEAR(t1 - t0, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o1.y, start);

    testsupport::LogCapture log;
    // Without a renderer the component logs the problem when it runs and the frame carries on.
    runtime().Create("NoRenderer", center)->AddComponent<MetarialChange>();
    Step();
    EXPECT_TRUE(log.Contains("has no renderer to scroll"));
}
