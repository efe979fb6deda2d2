/*
 * Tests the frame-animated hero view on generated data. The fixture adds two hero rows, writes a
 * template for each and defines atlas frames, all before a view exists. A view then loads its
 * template as a child figure and shows one named sequence at a time. The tests switch, mirror,
 * stop, resume and destroy it, and read the results from the sequence objects themselves. The last
 * test leaves out the template, the hero row or the Create call to check that the view copes.
 */
#include "HeroViewFixture.h"

#include <vector>

#include "hero/view/McActiveView.h"
#include "hero/view/McAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UISpriteAnimation.h"

using plat::GameObject;
using plat::UISpriteAnimation;

namespace {

const std::vector<std::string> kSequences = {"Attack01", "Attack02", "BeAttack", "Dead", "Idle", "Run", "Walk"};

// A frame-animation template: one child per sequence, each a sprite of the resource's atlas.
std::string McTemplate(const std::string& res, bool withWalk) {
    std::string fields, children;
    for (const std::string& name : kSequences) {
        // Skipping here drops both the component's field and the child object, so the template has
        // no trace of Walk and the view has to fall back.
        if (name == "Walk" && !withWalk) continue;
        // Each field refers to a child by name and component type, for example "Idle":
        // "Idle:UISpriteAnimation". The leading comma is right even for the first one, because the
        // fields follow the "type" entry.
        fields += ", \"" + name + "\": \"" + name + ":UISpriteAnimation\"";
        if (!children.empty()) children += ",";
        // The placeholder prefix and the false loop flag differ from what the tests expect after
        // Create, so those checks pass only if the view sets the values itself.
        children += "{ \"name\": \"" + name + "\", \"components\": [ { \"type\": \"UISprite\", \"atlas\": \"" + res +
                    "\", \"spriteName\": \"\" }, { \"type\": \"UISpriteAnimation\", \"framesPerSecond\": 30, "
                    "\"loop\": false, \"namePrefix\": \"placeholder\" } ] }";
    }
    return "{ \"format\": 1, \"root\": { \"name\": \"" + res + "\", \"components\": [ { \"type\": \"McAnimation\"" +
           fields + " } ], \"children\": [" + children + "] } }";
}

class McActiveViewTest : public HeroViewFixture {
protected:
    McActiveViewTest() {
        AddHero(1, "mc1");
        AddHero(2, "mc2");
        Write("Heros/mc1.json", McTemplate("mc1", true));
        Write("Heros/mc2.json", McTemplate("mc2", false));
        // No Dead frames are defined, which is why Dead is expected to use the Idle ones. Walk
        // frames exist for mc2 too, so its fallback to Run comes from the template and not from a
        // gap in the atlas.
        for (const char* res : {"mc1", "mc2"})
            for (const char* anim : {"Attack01", "Attack02", "BeAttack", "Idle", "Run", "Walk"})
                for (const char* frame : {"01", "02", "03"})
                    plat::SpriteAtlas::Define(res, std::string(res) + "_" + anim + "_" + frame, 10, 10);
    }
    McActiveView* NewView(int heroId) {
        McActiveView* view = runtime().Create("view")->AddComponent<McActiveView>();
        view->Create(heroId, 0, 0);
        return view;
    }
    // The sequences now shown, by name.
    static std::vector<std::string> Shown(const McActiveView& view) {
        // Needs a view whose template has loaded, since mcAnimation is dereferenced. Comparing the
        // whole list with one name also proves that every other sequence is hidden.
        std::vector<std::string> out;
        for (const auto& child : view.mcAnimation->gameObject()->children())
            if (child->activeSelf()) out.push_back(child->name());
        return out;
    }
    static plat::UISprite* SpriteOf(UISpriteAnimation* seq) { return seq->gameObject()->GetComponent<plat::UISprite>(); }
};

TEST_F(McActiveViewTest, CreatePreparesEverySequenceAndShowsIdle) {
    McActiveView* view = NewView(1);
    EXPECT_EQ(view->resName, "mc1");
    ASSERT_TRUE(view->mcAnimation);
    McAnimation& mc = *view->mcAnimation;
    GameObject* figure = mc.gameObject();
    EXPECT_EQ(figure->parent(), view->gameObject());
    EXPECT_EQ(figure->localScale(), (plat::Vec3{1, 1, 1}));
    // Prefixes are the resource name, the sequence and a trailing underscore. Dead is the
    // exception and expects mc1_Idle_.
    struct Case {
        UISpriteAnimation* seq;
        const char* prefix;
    } cases[] = {
        {mc.Attack01.Get(), "mc1_Attack01_"}, {mc.Attack02.Get(), "mc1_Attack02_"},
        {mc.BeAttack.Get(), "mc1_BeAttack_"}, {mc.Dead.Get(), "mc1_Idle_"},
        {mc.Idle.Get(), "mc1_Idle_"},         {mc.Run.Get(), "mc1_Run_"},
        {mc.Walk.Get(), "mc1_Walk_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        ASSERT_NE(c.seq, nullptr);
        EXPECT_EQ(c.seq->namePrefix, c.prefix);
    }
    EXPECT_EQ(mc.Walk->framesPerSecond, McActiveView::kWalkFps);
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"Idle"});
    EXPECT_EQ(view->nowAnimation.Get(), mc.Idle.Get());
    EXPECT_EQ(view->nowState, "Idle");
    EXPECT_EQ(mc.Idle->framesPerSecond, McActiveView::kIdleFps);
    EXPECT_TRUE(mc.Idle->loop);
    Frame();
    EXPECT_EQ(SpriteOf(mc.Idle.Get())->spriteName(), "mc1_Idle_01");
    // 0.1 s x 16 is 1.6 steps, so the sprite moves on by one whole frame. At the template's 30 a
    // second it would take about three steps and wrap round the three frames.
    Advance(0.1); // 16 frames a second
    EXPECT_EQ(SpriteOf(mc.Idle.Get())->spriteName(), "mc1_Idle_02");
}

TEST_F(McActiveViewTest, ChangeAnimatePicksTheSequenceByName) {
    struct Case {
        int heroId;
        const char* anima;
        const char* shown;      // sequence object
        const char* firstFrame; // what its sprite shows
    } cases[] = {
        {1, "Attack01", "Attack01", "mc1_Attack01_01"},
        {1, "Attack02", "Attack02", "mc1_Attack02_01"},
        {1, "BeAttack", "BeAttack", "mc1_BeAttack_01"},
        {1, "Dead", "Dead", "mc1_Idle_01"},   // dead heroes show the idle frames
        {1, "Run", "Run", "mc1_Run_01"},
        {1, "Walk", "Walk", "mc1_Walk_01"},
        {2, "Walk", "Run", "mc2_Run_01"},     // no walk in this template
        {1, "Idle", "Idle", "mc1_Idle_01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroId) + " " + c.anima);
        McActiveView* view = NewView(c.heroId);
        // The depth is set while Idle is showing, so finding 7 on the next sequence proves that
        // the switch carries it over.
        view->ChangeRanderQ(7);
        view->ChangeAnimate(c.anima, 3);
        // The state keeps the name that was asked for, even where another sequence stands in: hero
        // 2 reports Walk while Run is shown.
        EXPECT_EQ(view->nowState, c.anima);
        EXPECT_EQ(view->nowPlayTimes, 3);
        EXPECT_EQ(Shown(*view), std::vector<std::string>{c.shown});
        UISpriteAnimation* seq = view->nowAnimation.Get();
        ASSERT_NE(seq, nullptr);
        EXPECT_TRUE(seq->isPlaying());
        EXPECT_TRUE(seq->loop); // every sequence loops, whatever the count
        EXPECT_EQ(SpriteOf(seq)->depth(), 7);
        Frame();
        EXPECT_EQ(SpriteOf(seq)->spriteName(), c.firstFrame);
        // The sequence left behind is paused as well as hidden.
        view->ChangeAnimate("BeAttack", 1);
        // When the case itself is BeAttack, the second call restarts the same sequence, so it is
        // rightly still playing.
        if (std::string(c.shown) != "BeAttack") {
            EXPECT_FALSE(seq->isPlaying());
        }
    }
}

TEST_F(McActiveViewTest, AnUnknownNameRestartsTheShownSequence) {
    McActiveView* view = NewView(1);
    view->ChangeAnimate("Run", 0);
    Frame();
    Advance(0.04);
    UISpriteAnimation* run = view->nowAnimation.Get();
    // Without this check the later zero would prove nothing, as the sequence might never have left
    // its first frame.
    ASSERT_GT(run->frameIndex(), 0);
    view->ChangeAnimate("Jump", 0);
    EXPECT_EQ(view->nowAnimation.Get(), run);
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"Run"});
    EXPECT_EQ(run->frameIndex(), 0);
    EXPECT_TRUE(run->isPlaying());
    EXPECT_EQ(view->nowState, "Jump");
}

TEST_F(McActiveViewTest, DepthMirrorStopResumeAndDestroy) {
    McActiveView* view = NewView(1);
    view->ChangeRanderQ(12);
    EXPECT_EQ(view->renderQ, 12);
    EXPECT_EQ(SpriteOf(view->nowAnimation.Get())->depth(), 12);
    view->ChangeAnimate("Attack01", 1);
    EXPECT_EQ(SpriteOf(view->nowAnimation.Get())->depth(), 12); // the depth goes with each sequence

    view->ChangeScale();
    EXPECT_EQ(view->mcAnimation->gameObject()->localScale(), (plat::Vec3{-1, 1, 1}));

    Frame();
    Advance(0.04);
    UISpriteAnimation* seq = view->nowAnimation.Get();
    ASSERT_GT(seq->frameIndex(), 0);
    view->Stop();
    // Read after Stop, so the comparison covers only the time that passes while stopped.
    const int at = seq->frameIndex();
    Advance(0.2);
    EXPECT_EQ(seq->frameIndex(), at);
    view->Resume(); // from the first frame again
    EXPECT_EQ(seq->frameIndex(), 0);
    EXPECT_TRUE(seq->isPlaying());

    // The reference is taken before Destroy because a raw pointer could not be asked afterwards
    // whether its object still lives. The frame in between lets the destruction take effect.
    plat::ObjRef obj(view->gameObject());
    view->Destroy();
    Frame();
    EXPECT_FALSE(obj.Alive());
}

TEST_F(McActiveViewTest, WithoutATemplateEveryOperationIsSafe) {
    AddHero(3, "mc3"); // no template written
    // This component never gets a Create call, so it has no figure and no current sequence. The
    // depth is still remembered.
    McActiveView* early = runtime().Create("early")->AddComponent<McActiveView>();
    early->ChangeRanderQ(4); // before any creation: kept for the first sequence
    early->ChangeAnimate("Jump", 1);
    early->ChangeScale();
    early->Stop();
    early->Resume();
    EXPECT_EQ(early->renderQ, 4);
    EXPECT_FALSE(early->nowAnimation);

    // The hero row alone is enough to resolve the resource name. Without a template no figure is
    // made, hence no children. With no row at all, as for 99, the name stays empty and the id is
    // logged.
    McActiveView* view = NewView(3);
    EXPECT_EQ(view->resName, "mc3");
    EXPECT_FALSE(view->mcAnimation);
    view->ChangeAnimate("Run", 1);
    view->Resume();
    EXPECT_EQ(view->gameObject()->childCount(), 0u);
    McActiveView* noHero = NewView(99);
    EXPECT_EQ(noHero->resName, "");
    EXPECT_TRUE(log.Contains("no hero row 99"));
}

} // namespace
