/*
 * Drives HeroActiveView through its whole life, from creation over state, mirror, stop and queue
 * changes to Destroy, and checks two things side by side: the figure in the scene and the data
 * that ArmatureFactory keeps for it. The factory is one shared instance, so views with the same
 * resource name share skeleton and atlas, and the tests follow when that data is freed. NewView
 * makes a view without a figure, CreateTest or Create then builds one, and Held asks the factory
 * what is still loaded. Object removal is checked after a Frame, while freed data is mostly
 * checked straight after Destroy.
 */
#include "HeroViewFixture.h"

#include "core/Tools.h"
#include "hero/view/HeroActiveView.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "ui/render/ChangeRenderQ.h"

using plat::ArmatureComponent;
using plat::ArmatureFactory;
using plat::GameObject;

namespace {

class HeroActiveViewTest : public HeroViewFixture {
protected:
    // Builds a fresh view from the prefab on each call; the name only tells several views in one
    // scene apart. A missing prefab records a failure and gives null, so callers assert on the
    // pointer before using it.
    HeroActiveView* NewView(const std::string& name = "view") {
        GameObject* obj = Tools::CreateSceneObject("UI/BattlePanel/HeroActiveView", nullptr, {0, 0, 0}, {1, 1, 1});
        EXPECT_NE(obj, nullptr);
        if (!obj) return nullptr;
        obj->SetName(name);
        return obj->GetComponent<HeroActiveView>();
    }
    // The skeleton is looked up by resource name, the atlas by the path that TexPath derives from
    // it. True needs both, so a false result says that at least one of them is gone.
    bool Held(const std::string& res) const {
        const ArmatureFactory& f = ArmatureFactory::Instance();
        return f.GetSkeletonData(res) != nullptr && f.HasTextureAtlasData(HeroActiveView::TexPath(res));
    }
};

TEST_F(HeroActiveViewTest, CreateTestBuildsTheSampleFigureAndPlaysItsState) {
    HeroActiveView* view = NewView();
    ASSERT_NE(view, nullptr);
    view->CreateTest("hero0001");
    EXPECT_EQ(view->resName, "hero0001");
    EXPECT_TRUE(Held("hero0001"));
    // The data is scaled by 0.01 and the figure's object by 100, so the two cancel out: 0.01 * 100
    // = 1.
    EXPECT_FLOAT_EQ(ArmatureFactory::Instance().GetSkeletonDataScale("hero0001"), 0.01f);

    ArmatureComponent* arm = view->armature.Get();
    ASSERT_NE(arm, nullptr);
    GameObject* figure = arm->gameObject();
    EXPECT_EQ(figure->parent(), view->gameObject());
    EXPECT_EQ(figure->localScale(), (plat::Vec3{100, 100, 100}));
    EXPECT_EQ(figure->localPosition(), (plat::Vec3{0, 0, 0}));
    EXPECT_EQ(figure->layer(), HeroActiveView::kDisplayLayer);
    // The default state with the data's own count: the sample's idle loops for ever.
    EXPECT_EQ(arm->lastAnimationName(), "Idle");
    EXPECT_EQ(arm->playTimes(), 0);
    EXPECT_TRUE(arm->isPlaying());

    // Every battle animation the demonstration asks for is in the sample.
    for (const char* name : {"Attack01", "Attack02", "BeAttack", "Dead", "Run", "Idle"}) {
        SCOPED_TRACE(name);
        // A count of 2 differs from the 0 that creation left, so the check on playTimes cannot
        // pass on the old value.
        view->ChangeAnimate(name, 2);
        EXPECT_EQ(view->nowState, name);
        EXPECT_EQ(view->nowPlayTimes, 2);
        EXPECT_EQ(arm->lastAnimationName(), name);
        EXPECT_EQ(arm->playTimes(), 2);
    }
    view->ChangeAnimate("Attack01", 3);
    // Three plays of 0.7 s take 2.1 s; the extra 0.05 s carries the clock past the end of the last
    // one.
    Advance(0.7 * 3 + 0.05);
    EXPECT_TRUE(arm->isCompleted());
    EXPECT_EQ(arm->currentPlayTimes(), 3);
}

TEST_F(HeroActiveViewTest, StateSetBeforeCreationIsWhatPlays) {
    HeroActiveView* view = NewView();
    view->ChangeAnimate("Run", 4); // no figure yet: kept for the creation
    view->CreateTest("hero0001");
    ASSERT_TRUE(view->armature);
    EXPECT_EQ(view->armature->lastAnimationName(), "Run");
    EXPECT_EQ(view->armature->playTimes(), 4);
}

TEST_F(HeroActiveViewTest, CreateResolvesTheHeroOrItsOwnSkin) {
    AddHero(10, "hero0001");
    AddHero(11, "h11");
    AddSkin(10, 1, "h10_skin1");
    AddSkin(11, 2, "h11_skin2");
    struct Case {
        int heroId, pifuId;
        const char* resName;
    } cases[] = {
        {10, 0, "hero0001"},
        {10, 1, "h10_skin1"},
        {10, 2, "hero0001"}, // skin 2 belongs to another hero
        {10, -1, "hero0001"},
        {11, 2, "h11_skin2"},
        {12, 0, ""},         // no hero row
    };
    // Only hero0001 has skeleton data here. The skin names are resolved correctly but build no
    // figure, and a hero without a row leaves the name empty, so the armature is expected for the
    // one name alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroId) + "/" + std::to_string(c.pifuId));
        HeroActiveView* view = NewView();
        view->Create(c.heroId, 7, c.pifuId);
        EXPECT_EQ(view->heroId, c.heroId);
        EXPECT_EQ(view->pifuId, c.pifuId);
        EXPECT_EQ(view->resName, c.resName);
        EXPECT_EQ(bool(view->armature), std::string(c.resName) == "hero0001");
    }
    EXPECT_TRUE(log.Contains("no skeleton data Heros/h10_skin1/h10_skin1_ske"));
    EXPECT_TRUE(log.Contains("no hero row 12"));
}

TEST_F(HeroActiveViewTest, MirrorStopAndResume) {
    HeroActiveView* view = NewView();
    view->CreateTest("hero0001");
    ArmatureComponent* arm = view->armature.Get();
    ASSERT_NE(arm, nullptr);
    view->ChangeScale();
    // Mirroring turns the sign of x on the figure's object and leaves y and z as they were.
    EXPECT_EQ(arm->gameObject()->localScale(), (plat::Vec3{-100, 100, 100}));

    view->ChangeAnimate("Attack02", 1);
    Advance(0.25);
    const double at = arm->currentTime();
    // Proves that the animation had moved on before the stop; otherwise a clock stuck at zero
    // would pass the frozen check below.
    EXPECT_GT(at, 0.2);
    view->Stop();
    Advance(0.5);
    EXPECT_DOUBLE_EQ(arm->currentTime(), at);
    EXPECT_TRUE(arm->isPlaying()); // frozen, not finished
    view->Resume();
    Advance(0.25);
    // The 0.5 s spent stopped must not be caught up: the clock ends at at + 0.25, not at + 0.75.
    EXPECT_NEAR(arm->currentTime(), at + 0.25, 1e-6);

    // Position belongs to the view's own object, while the mirroring above changed the figure
    // below it.
    view->ChangePos({3, 4, 5});
    EXPECT_EQ(view->gameObject()->localPosition(), (plat::Vec3{3, 4, 5}));
}

TEST_F(HeroActiveViewTest, ChangeRanderQMovesTheFigureToThatQueue) {
    HeroActiveView* view = NewView();
    view->CreateTest("hero0001");
    ASSERT_TRUE(view->armature);
    plat::Renderer* renderer = view->armature->gameObject()->GetComponent<plat::Renderer>();
    ASSERT_NE(renderer, nullptr);
    // The first queue makes the view add its ChangeRenderQ, the second has to find and reuse that
    // one.
    for (int rq : {3100, 3250}) {
        SCOPED_TRACE(rq);
        view->ChangeRanderQ(rq);
        int changers = 0;
        // Counts over all components, because GetComponent hands back a single one and would hide
        // a duplicate.
        for (const auto& c : view->gameObject()->components()) changers += dynamic_cast<ChangeRenderQ*>(c.get()) != nullptr;
        EXPECT_EQ(changers, 1); // added once, then reused
        EXPECT_EQ(view->gameObject()->GetComponent<ChangeRenderQ>()->RenderQueue(), rq);
        ASSERT_FALSE(renderer->sharedMaterials().empty());
        EXPECT_EQ(renderer->sharedMaterials().front()->renderQueue, rq);
    }
}

TEST_F(HeroActiveViewTest, DestroyFreesTheDataOnceTheLastViewOfTheResourceGoes) {
    HeroActiveView* a = NewView("a");
    HeroActiveView* b = NewView("b");
    a->CreateTest("hero0001");
    b->CreateTest("hero0001");
    // The references are taken while the objects still exist; after Destroy the view could no
    // longer be asked for its figure.
    plat::ObjRef aObj(a->gameObject()), aFigure(a->armature->gameObject());
    a->Destroy();
    Frame();
    EXPECT_FALSE(aObj.Alive());
    EXPECT_FALSE(aFigure.Alive());
    // b still shows the resource: its data stays, and b keeps playing.
    EXPECT_TRUE(Held("hero0001"));
    ArmatureComponent* arm = b->armature.Get();
    ASSERT_NE(arm, nullptr);
    const double before = arm->currentTime();
    Advance(0.1);
    EXPECT_GT(arm->currentTime(), before);
    // A third view built now finds the data and goes the same way.
    HeroActiveView* c = NewView("c");
    c->CreateTest("hero0001");
    ASSERT_TRUE(c->armature);
    c->Destroy();
    EXPECT_TRUE(Held("hero0001"));

    b->Destroy();
    // Checked before the next Frame: the last view's data is freed within Destroy itself and does
    // not wait for its object to go.
    EXPECT_FALSE(Held("hero0001"));
    Frame();

    // A view that simply went with its parent no longer counts as showing the resource.
    GameObject* holder = runtime().Create("holder");
    HeroActiveView* d = NewView("d");
    d->gameObject()->SetParent(holder);
    d->CreateTest("hero0001");
    // Destroying the parent takes d away without a call to d's own Destroy. If d were still
    // counted as a user, e's Destroy below would leave the data loaded.
    runtime().Destroy(holder);
    Frame();
    HeroActiveView* e = NewView("e");
    e->CreateTest("hero0001");
    e->Destroy();
    EXPECT_FALSE(Held("hero0001"));
}

TEST_F(HeroActiveViewTest, MissingOrBrokenDataLeavesAViewWithoutFigure) {
    // Readable JSON with a number where the bone list belongs, so loading fails on the content and
    // not on a missing file.
    Write("Heros/broken/broken_ske.skel.json", R"({ "name": "broken", "bones": 3 })");
    // A usable skeleton for which no atlas file is written.
    Write("Heros/notex/notex_ske.skel.json",
          R"({ "name": "notex", "bones": [ { "name": "root" } ], "animations": [ { "name": "Idle", "duration": 1 } ] })");
    for (const char* res : {"nohero", "broken"}) {
        SCOPED_TRACE(res);
        HeroActiveView* view = NewView();
        view->CreateTest(res);
        EXPECT_FALSE(view->armature);
        // Every operation is safe without a figure.
        view->ChangeAnimate("Run", 1);
        view->ChangeScale();
        view->Stop();
        view->Resume();
        plat::ObjRef obj(view->gameObject());
        view->Destroy();
        Frame();
        EXPECT_FALSE(obj.Alive());
    }
    EXPECT_TRUE(log.Contains("no skeleton data Heros/nohero/nohero_ske"));

    // The figure is still built without its atlas, which only a window would draw with.
    HeroActiveView* view = NewView();
    view->CreateTest("notex");
    EXPECT_TRUE(view->armature);
    EXPECT_TRUE(log.Contains("no texture atlas Heros/notex/notex_tex"));
    view->Destroy();
    EXPECT_EQ(ArmatureFactory::Instance().GetSkeletonData("notex"), nullptr);
}

TEST_F(HeroActiveViewTest, DestroyFreesDataThatBuiltNoFigure) {
    // Loaded into the factory, but its armature is not named after the resource.
    Write("Heros/renamed/renamed_ske.skel.json",
          R"({ "name": "other", "bones": [ { "name": "root" } ], "animations": [ { "name": "Idle", "duration": 1 } ] })");
    // The atlas goes by the resource name while the skeleton registers as "other", so freeing by
    // resource name alone would leave the skeleton behind.
    Write("Heros/renamed/renamed_tex.atlas.json", R"({ "name": "renamed", "size": [8, 8], "sprites": [] })");
    HeroActiveView* view = NewView();
    view->CreateTest("renamed");
    EXPECT_FALSE(view->armature);
    ASSERT_NE(ArmatureFactory::Instance().GetSkeletonData("other"), nullptr);
    view->Destroy();
    EXPECT_EQ(ArmatureFactory::Instance().GetSkeletonData("other"), nullptr);
    EXPECT_FALSE(ArmatureFactory::Instance().HasTextureAtlasData(HeroActiveView::TexPath("renamed")));
}

TEST_F(HeroActiveViewTest, CreatingAgainReplacesTheFigure) {
    HeroActiveView* view = NewView();
    view->CreateTest("hero0001");
    // Remembers the first figure, since view->armature points to the second one after the next
    // call.
    plat::ObjRef first(view->armature->gameObject());
    view->CreateTest("hero0001");
    Frame();
    EXPECT_FALSE(first.Alive());
    ASSERT_TRUE(view->armature);
    // One child means that the new figure took the old one's place instead of being added beside
    // it.
    EXPECT_EQ(view->gameObject()->childCount(), 1u);
    view->Destroy();
    EXPECT_FALSE(Held("hero0001")); // counted once, freed at once
}

} // namespace
