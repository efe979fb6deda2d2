/*
 * Checks how a skill effect plays out: when its three parts appear, where they are placed and
 * drawn, and when the hit and removal callbacks fire. The fixture builds a replay's object tree,
 * serves templates from an in-memory map through a cache, and installs an audio backend that
 * records plays. A test calls Make to write and instantiate a template, then Start, which notes
 * the clock and calls Create; Run steps frames while the callbacks append elapsed times to `hits`
 * and `removals`. The last two tests do without Make and Start and check a plain effect's
 * placement and the layout of a buff row.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleFeature.h"
#include "battle/effect/BaseSkillEffect.h"
#include "battle/effect/BattleBuffFit.h"
#include "core/AssetSource.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"
#include "ui/panels/PanelLoader.h"
#include "ui/render/SelfRenderQueueSorter.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using plat::GameObject;
using plat::Vec3;

namespace {

constexpr double kStep = 0.01;

// An effect template: the three parts, each with its sorter unless listed in `noSorter`, and the
// given extra fields of the effect component.
std::string EffectJson(const std::string& fields, const std::vector<std::string>& noSorter = {}) {
    // The parts are written in the order eft1, eft2, eft3, and the placement test relies on it
    // when it picks out a copy by child index.
    std::string children;
    for (const char* part : {"eft1", "eft2", "eft3"}) {
        const bool sorter = std::find(noSorter.begin(), noSorter.end(), part) == noSorter.end();
        if (!children.empty()) children += ",";
        children += std::string(R"({ "name": ")") + part + R"(", "components": [ )" +
                    (sorter ? R"({ "type": "SelfRenderQueueSorter" })" : "") + " ] }";
    }
    // `fields` is raw JSON without a leading comma, such as "eft2Delay": 0.2, and joins the
    // component object after the three part names. Whatever it leaves out keeps the component's
    // own default, which several tests count on.
    return R"({ "format": 1, "root": { "name": "skill", "components": [ { "type": "BaseSkillEffect",
        "eft1": "eft1", "eft2": "eft2", "eft3": "eft3")" +
           (fields.empty() ? "" : ", " + fields) + R"( } ], "children": [ )" + children + " ] } }";
}

// The battle view of a replay: a UI panel holding the combatant layer and the two full-screen
// layers, the skill-sound channel, and effect templates from `files`.
// Outlives the scene, whose sources still tell it of their stops when they are destroyed.
struct RecordingBackend {
    plat::NullAudioBackend backend;
};

// RecordingBackend comes before ClientGame in the base list because bases are destroyed in reverse
// order. As a plain member the backend would be gone before ClientGame takes the scene down.
class BaseSkillEffectTest : public ::testing::Test, protected RecordingBackend, public testsupport::ClientGame {
protected:
    // The lambda looks in `files` only when a path is requested, so tests can add templates at any
    // time; an unknown path gives nullopt. `files` is declared ahead of `cache`, so it is
    // constructed earlier and destroyed later than its reader.
    BaseSkillEffectTest() : cache([this](const std::string& path) -> std::optional<std::string> {
          auto it = files.find(path);
          if (it == files.end()) return std::nullopt;
          return it->second;
      }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterBattleFeature(FeaturePhase::Components);
        plat::AudioBackend::Install(&backend);
        // Each requested path yields a silent ten-second clip named after that path, so no sound
        // assets are needed and the recorded plays can be compared by name.
        plat::NamedAssets<plat::AudioClip>::SetLoader(
            [](const std::string& path) { return plat::AudioClip::Silent(path, 10.0f); });
        AssetSource::Install({{}, [this](const std::string& path) { return cache.Load(path); }});

        GameObject* audio = runtime().Create("Audio");
        // Two channels, so that no channel is copied (a copy replays its clip for a moment).
        auto* channel1 = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
        auto* channel2 = runtime().Create("yinxiao2", audio)->AddComponent<plat::AudioSource>();
        auto* manager = audio->AddComponent<AudioManager>();
        manager->yinxiaoSource = {channel1, channel2};

        GameObject* view = runtime().Create("BattlePanel");
        view->AddComponent<plat::UIPanel>();
        layer = runtime().Create("heroLayer", view);
        back = runtime().Create("eftFullBackPanel", view);
        front = runtime().Create("eftFullFrontPanel", view);
        Frame();
    }
    ~BaseSkillEffectTest() override {
        // These hooks are static and the asset loader captures `this`, so they are reset here,
        // before the members they reach are destroyed.
        plat::AudioBackend::Install(nullptr);
        plat::NamedAssets<plat::AudioClip>::Clear();
        AssetSource::Install({});
    }

    // A copy of the template under the combatant layer, as the replay makes it.
    BaseSkillEffect* Make(const std::string& fields, const std::vector<std::string>& noSorter = {}) {
        files["Effects/heroEffects/New/test"] = EffectJson(fields, noSorter);
        // Every call reuses one path, so a template cached from an earlier Make has to be dropped
        // or the new fields would not take effect.
        cache.Clear();
        GameObject* go = cache.Instantiate(runtime(), "Effects/heroEffects/New/test", layer);
        return go ? go->GetComponent<BaseSkillEffect>() : nullptr;
    }

    void Start(BaseSkillEffect* e, std::vector<Vec3> ends, float timeScale, int camp = 1,
               const StaticSkillVo* sounds = nullptr) {
        // Noted before Create, so a callback that fires during Create would still be measured from
        // the right origin.
        start = float(runtime().clock().time);
        // The caster stands at x = -100 with base depth 10. The positions and depths expected
        // below follow from this: 12 is 10 + 2, 8 is 10 - 2 and 30 is 10 + 20.
        e->Create(sounds, camp, 10, {-100, 0, 0}, std::move(ends), timeScale, CallFunction::Keyed(this, 1, [this] {
                      hits.push_back(Since());
                  }),
                  back, front, CallFunction::Keyed(this, 2, [this] { removals.push_back(Since()); }));
    }
    float Since() { return float(runtime().clock().time) - start; }
    void Run(double seconds) {
        // The small margin absorbs the rounding of repeated additions: Run(0.81) gives 81 frames,
        // not an 82nd because the sum ended a hair below 0.81.
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame(kStep);
    }
    // Needs an object that has a sorter; the result of GetComponent is dereferenced unchecked.
    static int Depth(GameObject* go) { return go->GetComponent<SelfRenderQueueSorter>()->depth; }
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> out;
        for (const auto& r : backend.Plays()) out.push_back(r.clip);
        return out;
    }

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    GameObject* layer = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    float start = 0;
    // Seconds since the latest Start. Start does not empty these lists, so a test that plays
    // several effects either clears them or expects the counts to add up.
    std::vector<float> hits, removals;
};

// Within the frame in which a moment falls due.
void ExpectMoment(float actual, float expected, const char* what) {
    // A moment shows up on the first frame at or after it is due. One due at 0.075 is seen at 0.08
    // with 0.01 s frames, inside the window of one step; 1e-4 covers float error in the clock
    // difference.
    EXPECT_GE(actual, expected - 1e-4f) << what;
    EXPECT_LT(actual, expected + float(kStep) + 1e-4f) << what;
}

TEST_F(BaseSkillEffectTest, MomentsAreTheTemplateDelaysDividedBySpeedButTheLingerIsNot) {
    // The first row shows the defaults at speed 2: 0.3, 0.8 and 0.8 for the parts and 0.9 for the
    // hit are halved, then the 0.2 s linger is added whole, so removal is at 0.45 + 0.2 = 0.65. In
    // the second row the target part starts after the hit, at 1.2 / 4 = 0.3 against 0.2, and
    // removal counts from the later one: 0.3 + 0.5 = 0.8.
    const struct {
        const char* fields;
        float timeScale;
        float eft1, eft2, eft3, hit, removal;
    } cases[] = {
        {"", 2, 0.15f, 0.4f, 0.4f, 0.45f, 0.65f},
        {R"("eft2Delay": 1.2, "beAttackDelay": 0.8, "destroyDelay": 0.5)", 4, 0.075f, 0.3f, 0.2f, 0.2f, 0.8f},
        {R"("eft2Delay": 0.2, "beAttackDelay": 0.6, "eft3Delay": 0.1)", 1, 0.3f, 0.2f, 0.1f, 0.6f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        hits.clear();
        removals.clear();
        BaseSkillEffect* e = Make(c.fields);
        ASSERT_NE(e, nullptr);
        // The references turn false once their object is destroyed, so the loop below can watch
        // parts and effect beyond the removal.
        plat::Ref<GameObject> parts[] = {e->eft1, e->eft2, e->eft3};
        for (const auto& p : parts) EXPECT_FALSE(p->activeSelf()); // hidden from creation
        plat::Ref<GameObject> self = e->gameObject();
        Start(e, {{50, 0, 0}}, c.timeScale);
        float seen[3] = {-1, -1, -1};
        // Ends when the effect is gone; the two-second limit keeps a missing removal from looping
        // forever.
        while (self && Since() < 2) {
            Frame(kStep);
            // Keeps only the first frame in which a part is active, and skips parts already being
            // destroyed.
            for (int i = 0; i < 3; ++i)
                if (seen[i] < 0 && parts[i] && !parts[i]->IsDestroying() && parts[i]->activeSelf()) seen[i] = Since();
        }
        EXPECT_FALSE(self); // gone after its removal
        ExpectMoment(seen[0], c.eft1, "caster part");
        ExpectMoment(seen[1], c.eft2, "target part");
        ExpectMoment(seen[2], c.eft3, "full-screen part");
        ASSERT_EQ(hits.size(), 1u);
        ExpectMoment(hits[0], c.hit, "hit");
        ASSERT_EQ(removals.size(), 1u);
        ExpectMoment(removals[0], c.removal, "removal");
    }
    // After every case the time line must be empty, so no effect leaves a scheduled step behind.
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);
}

TEST_F(BaseSkillEffectTest, SecondPartGoesToEveryTargetMirroredForTheEnemyCamp) {
    const std::vector<Vec3> ends = {{100, 20, 0}, {150, -20, 0}, {200, 0, 0}};
    // For camp 2 both the x scale and the x offset change sign, while y stays the same: the target
    // at x = 100 is reached at 140 for camp 1 and at 60 for camp 2.
    const struct {
        int camp;
        float scaleX, offsetX;
    } cases[] = {{1, 0.8f, 40}, {2, -0.8f, -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camp);
        BaseSkillEffect* e = Make(R"("eft2Type": "TweenPosition", "eft2Offset": [40, 10], "eft2Duration": 0.2)");
        Start(e, ends, 1, c.camp);
        Run(0.81); // the target part has started; the copies are on their way
        GameObject* root = e->gameObject();
        std::vector<GameObject*> copies;
        for (const auto& ch : root->children())
            if (ch->name().rfind("eft2", 0) == 0) copies.push_back(ch.get());
        ASSERT_EQ(copies.size(), 3u);
        // The template's own part serves the first target, so three targets need just two extra
        // copies.
        EXPECT_EQ(copies[0], e->eft2.Get());
        Run(0.05); // before the hit: still travelling
        for (size_t i = 0; i < 3; ++i) {
            // Copies are stacked in target order, one depth apart, starting 20 above the base
            // depth of 10.
            EXPECT_EQ(Depth(copies[i]), 30 + int(i));
            EXPECT_FLOAT_EQ(copies[i]->localScale().x, c.scaleX);
            EXPECT_FLOAT_EQ(copies[i]->localScale().y, 0.8f);
            EXPECT_GT(copies[i]->localPosition().x, -100.0f);
            EXPECT_LT(copies[i]->localPosition().x, ends[i].x + c.offsetX);
        }
        EXPECT_FLOAT_EQ(e->eft1.Get()->localScale().x, c.scaleX);
        // Now at about 1.06 s: travel ran from 0.8 to 1.0 and removal comes at 1.1, so the copies
        // have arrived and still exist.
        Run(0.2);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(copies[i]->localPosition().x, ends[i].x + c.offsetX);
            EXPECT_FLOAT_EQ(copies[i]->localPosition().y, ends[i].y + 10);
        }
        // Runs past the removal so that the next camp starts without this effect.
        Run(0.5);
    }
}

TEST_F(BaseSkillEffectTest, TravellingCopyKeepsItsEndPointsDepth) {
    // The offset moves a copy in the plane only; the end point's own z stays.
    BaseSkillEffect* e = Make(R"("eft2Type": "TweenPosition", "eft2Offset": [40, 10], "eft2Duration": 0.2)");
    Start(e, {{100, 20, -5}}, 1);
    // Falls between arrival at 1.0 s and removal at 1.1 s; later, eft2 could no longer be read.
    Run(1.05);
    const Vec3 at = e->eft2.Get()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 140);
    EXPECT_FLOAT_EQ(at.y, 30);
    EXPECT_FLOAT_EQ(at.z, -5);
}

TEST_F(BaseSkillEffectTest, SecondPartPlacementAndDepthsWithoutTravel) {
    // Behind the caster every copy takes depth - 2; with no targets the part stays at the caster.
    BaseSkillEffect* e = Make(R"("front1": false, "front2": false)");
    Start(e, {{100, 0, 0}, {200, 5, 0}}, 1);
    Run(0.81);
    GameObject* eft2 = e->eft2.Get();
    // The three children are eft1, eft2 and one copy for the second target, which sits at index 2
    // now that eft3 has left.
    ASSERT_EQ(e->gameObject()->childCount(), 3u); // the full-screen part has left for its layer
    GameObject* copy = e->gameObject()->GetChild(2);
    EXPECT_EQ(Depth(e->eft1.Get()), 8);
    EXPECT_EQ(e->eft1.Get()->localPosition().x, -100);
    EXPECT_EQ(Depth(eft2), 8);
    EXPECT_EQ(Depth(copy), 8);
    EXPECT_EQ(eft2->localPosition().x, 100);
    EXPECT_EQ(copy->localPosition().x, 200);
    EXPECT_EQ(copy->localPosition().y, 5);

    BaseSkillEffect* alone = Make("");
    Start(alone, {}, 1);
    Run(0.81);
    EXPECT_TRUE(alone->eft2.Get()->activeSelf());
    EXPECT_EQ(Depth(alone->eft1.Get()), 12);
    EXPECT_EQ(Depth(alone->eft2.Get()), 30);
    EXPECT_EQ(alone->eft2.Get()->localPosition().x, -100);
    EXPECT_EQ(alone->gameObject()->childCount(), 2u);
}

TEST_F(BaseSkillEffectTest, FullScreenPartMovesToItsLayerAndGoesWithTheEffect) {
    BaseSkillEffect* e = Make(R"("front3": false)");
    GameObject* eft3 = e->eft3.Get();
    plat::Ref<GameObject> part3 = eft3;
    Start(e, {{0, 0, 0}}, 1);
    // The full-screen part is due at 0.8 s by default, so it has just been moved. With front3
    // false it belongs in the back layer; the default used further down puts it in front.
    Run(0.81);
    EXPECT_EQ(eft3->parent(), back);
    EXPECT_TRUE(eft3->activeSelf());
    EXPECT_EQ(eft3->localPosition().x, 0);
    Run(0.5);
    EXPECT_FALSE(part3);
    EXPECT_EQ(removals.size(), 1u);

    // Destroyed early (the replay view went away): nothing more runs; the full-screen part stays with its layer.
    hits.clear();
    removals.clear();
    e = Make("");
    plat::Ref<GameObject> early3 = e->eft3.Get();
    Start(e, {{0, 0, 0}}, 1);
    // Stops between the full-screen part's move at 0.8 s and the hit at 0.9 s, so both callbacks
    // are still outstanding when the effect is destroyed.
    Run(0.85);
    runtime().Destroy(e->gameObject());
    Frame();
    Run(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(removals.empty());
    EXPECT_TRUE(early3);
    EXPECT_EQ(early3->parent(), front);
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);
}

TEST_F(BaseSkillEffectTest, PartWithoutSorterStaysHiddenAndTheRestRuns) {
    testsupport::LogCapture log;
    BaseSkillEffect* e = Make("", {"eft1", "eft2"});
    Start(e, {{0, 0, 0}, {10, 0, 0}}, 1);
    Run(0.85);
    EXPECT_FALSE(e->eft1.Get()->activeSelf());
    EXPECT_FALSE(e->eft2.Get()->activeSelf());
    // Two targets would normally add a copy of eft2. The count of 2 is just the hidden eft1 and
    // eft2.
    EXPECT_EQ(e->gameObject()->childCount(), 2u); // no copies of the hidden part; the full-screen part left
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"eft1缺少SelfRenderQueueSorter组件",
                                                      "eft2缺少SelfRenderQueueSorter组件"}));
    Run(0.5);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(removals.size(), 1u);

    // A template without parts only calls back.
    files["Effects/heroEffects/New/bare"] = R"({ "format": 1, "root": { "name": "bare",
        "components": [ { "type": "BaseSkillEffect" } ] } })";
    auto* bare = cache.Instantiate(runtime(), "Effects/heroEffects/New/bare", layer)->GetComponent<BaseSkillEffect>();
    Start(bare, {{0, 0, 0}}, 1);
    Run(1.2);
    // The lists were not cleared, so this is the first effect's hit plus the bare one's.
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(removals.size(), 2u);
}

TEST_F(BaseSkillEffectTest, SkillSoundsFollowTheirOwnSwitchOnly) {
    StaticSkillVo row;
    row.yinxiao1 = "s1";
    row.yinxiao3 = "s3";
    UIDataModel& ui = *game().dataPool->uiData;
    // Set to false so that the sounds heard in the first case prove that this switch has no say.
    game().dataPool->configVo.SetYinXiao(false); // the general effect switch does not matter
    const struct {
        bool row, on;
        std::vector<std::string> heard;
    } cases[] = {
        {true, true, {"s1", "s3"}},
        {true, false, {}},
        {false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " on " << c.on);
        backend.ClearRecords();
        ui.showSkillYinXiao = c.on;
        Start(Make(""), {{0, 0, 0}}, 2, 1, c.row ? &row : nullptr);
        // At speed 2 the last parts start at 0.4 s, so 0.45 s covers every sound; the 0.3 s after
        // the check carries the effect past its removal at 0.65 s.
        Run(0.45);
        EXPECT_EQ(SoundsPlayed(), c.heard);
        Run(0.3);
    }
}

TEST_F(BaseSkillEffectTest, NonPositiveSpeedIsLoggedAndPlaysAtSpeedOne) {
    testsupport::LogCapture log;
    Start(Make(""), {{0, 0, 0}}, 0);
    EXPECT_FALSE(log.Errors().empty());
    Run(1.15);
    ASSERT_EQ(removals.size(), 1u);
    // Speed one gives the undivided defaults: hit at 0.9 plus the 0.2 linger.
    ExpectMoment(removals[0], 1.1f, "removal");
}

TEST_F(BaseSkillEffectTest, NormalEffectGoesBesideTheViewAtItsScale) {
    files["Effects/heroEffects/yezhuren"] = R"({ "format": 1, "root": { "name": "yezhuren", "pos": [5, 5, 0] } })";
    GameObject* heroView = runtime().Create("hero", layer);
    GameObject* eftPanel = runtime().Create("eftPanel", heroView);
    BaseSkillEffect::NormalEffect("yezhuren", eftPanel, 0, 60, 1.5f, 3002, 0);
    // Looked up from heroView, the parent of the panel passed in. The template's own x of 5 must
    // have given way to the 0 from the call.
    GameObject* made = heroView->Find("yezhuren");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->localPosition().x, 0);
    EXPECT_EQ(made->localScale().z, 1.5f);
}

TEST_F(BaseSkillEffectTest, BuffRowRunsRightToLeftOverActiveWidgets) {
    GameObject* row = runtime().Create("buffs", layer);
    auto* fit = row->AddComponent<BattleBuffFit>();
    const int widths[] = {30, 40, 50};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = runtime().Create("b" + std::to_string(i), row);
        go->SetLocalPosition({7, float(i), 0});
        auto* s = go->AddComponent<plat::UISprite>();
        s->SetWidth(widths[i]);
        fit->widgets.emplace_back(s);
    }
    auto* rope = runtime().Create("rope", row)->AddComponent<plat::UISprite>();
    fit->rope = rope;
    // With the middle widget hidden, the third sits directly left of the first, at -30, the first
    // one's width. Counting the hidden 40 as well would put it at -70.
    fit->widgets[1]->gameObject()->SetActive(false);
    fit->Fit();
    EXPECT_EQ(fit->widgets[0]->gameObject()->localPosition().x, 0);
    EXPECT_EQ(fit->widgets[1]->gameObject()->localPosition().x, 7); // hidden: untouched
    EXPECT_EQ(fit->widgets[2]->gameObject()->localPosition().x, -30);
    EXPECT_EQ(fit->widgets[2]->gameObject()->localPosition().y, 0); // took the first one's y
    // The rope ends up at the x of the last active widget, not beyond its width of 50.
    EXPECT_EQ(rope->gameObject()->localPosition().x, -30);
}

} // namespace
