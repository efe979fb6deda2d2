/*
 * Opens the effect preview panel from its template and checks the character, the effects that
 * follow its bones, the attack effects with their targets, and the tips shown for faulty setups.
 * The fixture is a TestGame itself: Step runs a runtime frame and then the timers, and the driver
 * uses the same Step for its clicks. Tests change the panel's public fields, click a button and
 * then read the stage, the recorded tips or the panel's lists. Destroyed objects may remain among
 * their parent's children until a frame has passed, which is why many clicks are followed by a
 * Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleFeature.h"
#include "battle/effect/BaseSkillEffect.h"
#include "core/TimeLine.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/device/Clipboard.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "preview/PreviewFeature.h"
#include "preview/TestSpineEffectPanel.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/render/SelfRenderQueueSorter.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using plat::GameObject;
using plat::Vec3;

namespace {

// Ends with a slash because Click and Find append names to it directly.
constexpr const char* kPanelPath = "UIRoot/Center/TestSpineEffectPanel/";

// The scene's panel manager, keeping the tips it was asked to show.
class TipRecorder : public UIManager {
public:
    PLAT_COMPONENT(TipRecorder)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    // Kept in the order shown. Tests compare the whole list, so an unexpected extra tip fails them
    // as well.
    std::vector<std::string> tips;
};

// The preview opened from its shipped template, on a hand-driven clock with the timer list.
class TestSpineEffectPanelTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // The TestGame base is built before the members, so runtime() is ready for the driver. The
    // driver gets Step as its way to advance, so that timers move on during clicks too.
    TestSpineEffectPanelTest()
        : cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
          driver(runtime(), [this] { Step(); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterBattleFeature(FeaturePhase::Components);
        RegisterPreviewFeature(FeaturePhase::Components);
        // The loader is given the address of a member, so the destructor has to take it back.
        PanelLoader::SetCache(&cache);
        UIManager::hooks = {};
        // Skeletons are read straight from the source tree. A file that cannot be opened reaches
        // Parse as empty text.
        plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) {
            std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path);
            std::stringstream text;
            text << in.rdbuf();
            return plat::SkeletonData::Parse(text.str(), 1, path);
        });
        runtime().input().SetScreenSize(1280, 720);
        driver.EnsureCamera();
        GameObject* root = runtime().Create("UIRoot");
        // The recorder stands in as the manager that creates the panel, so the panel's tips end up
        // in its list.
        ui = root->AddComponent<TipRecorder>();
        ui->center = runtime().Create("Center", root);
        GameObject* go = ui->Create(PANEL_ID::TestSpineEffectPanel);
        // Stays null if the panel could not be created; the first test asserts on it.
        panel = go ? go->GetComponent<TestSpineEffectPanel>() : nullptr;
        Step();
    }
    ~TestSpineEffectPanelTest() override {
        // Runs before the members are destroyed, so the loader never holds a pointer to a dead
        // cache.
        PanelLoader::SetCache(nullptr);
        plat::NamedAssets<plat::SkeletonData>::Clear();
    }

    // The runtime goes first, so a timer that falls due acts on objects already updated in this
    // frame.
    void Step(double dt = kFrame) {
        runtime().Frame(dt);
        timeLine.Update();
    }
    void Run(double seconds) {
        // The 1e-9 keeps rounding error in the summed t from adding a frame when seconds is a
        // whole number of frames.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // A failed ASSERT leaves only this helper, so the calling test records the failure and carries
    // on.
    void Click(const std::string& button) { ASSERT_TRUE(driver.Click(kPanelPath + button)) << driver.lastError(); }
    GameObject* Find(const std::string& path) { return runtime().FindByPath(kPanelPath + path); }
    // Live objects of that name directly under the stage.
    int OnStage(const std::string& name) {
        int n = 0;
        // Copies already marked for destruction can still be listed as children, so they are left
        // out of the count.
        for (const auto& ch : Find("Stage")->children())
            if (ch->name() == name && !ch->IsDestroying()) ++n;
        return n;
    }
    // Reads track 0 and gives "-" when nothing plays there. The object must have a SkeletonPlayer,
    // as the result is used unchecked.
    static std::string Current(const GameObject* go) {
        auto* e = go->GetComponent<plat::SkeletonPlayer>()->GetCurrent(0);
        return e ? e->animationName : "-";
    }
    // A prototype made in code, beside the template's own.
    GameObject* Prefab(const std::string& name) { return runtime().Create(name, Find("Prefabs")); }

    TimeLine timeLine;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    TipRecorder* ui = nullptr;
    TestSpineEffectPanel* panel = nullptr;
};

TEST_F(TestSpineEffectPanelTest, OpensWithTheCharacterAndItsBoneEffectsFollowing) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->anim);
    EXPECT_EQ(panel->anim->GetCurrent(0)->animationName, "Idle");
    EXPECT_EQ(panel->anim->gameObject()->localScale().x, 12);
    EXPECT_EQ(panel->eftAttack02Obj.Get(), Find("tsEft2Obj/sampleskill"));
    // The entry flagged true gets depth 3 and the one flagged false gets 1, on either side of the
    // attack effect's depth of 2.
    EXPECT_EQ(panel->eftDepthList, (std::vector<int>{3, 1}));
    EXPECT_EQ(panel->eftBonesList, (std::vector<std::string>{"hand", "head"}));
    ASSERT_EQ(panel->eftSorterList.size(), 2u);
    // hand: (60, 40) on body (0, 50); head: (0, 100) on body; the character stands at (-300, 0).
    GameObject* glow = panel->eftSorterList[0]->gameObject();
    GameObject* trail = panel->eftSorterList[1]->gameObject();
    // Bone positions are scaled by the character's 12 and added to where it stands: x = -300 + 720
    // = 420, y = 90 * 12 = 1080.
    EXPECT_EQ(glow->localPosition(), Vec3(-300 + 60 * 12, 90 * 12, 0));
    EXPECT_EQ(trail->localPosition(), Vec3(-300, 150 * 12, 0));
    // An effect's angle is that of its bone less 90, so an unturned bone gives -90.
    EXPECT_EQ(glow->localEulerAngles().z, -90);
    EXPECT_EQ(panel->eftSorterList[0]->depth, 3);
    EXPECT_TRUE(ui->tips.empty());

    // A rebuild replaces the character and its effects rather than adding to them.
    Click("btnInitIdle");
    // childCount does not skip objects being destroyed, so a frame passes before it is read.
    Step();
    EXPECT_EQ(Find("Stage/heroTrans")->childCount(), 1u);
    EXPECT_EQ(OnStage("sampleglow"), 1);
    EXPECT_EQ(OnStage("sampletrail"), 1);
}

TEST_F(TestSpineEffectPanelTest, BoneEffectTurnsWithItsBone) {
    ASSERT_EQ(panel->eftSorterList.size(), 2u);
    panel->anim->FindBone("body")->rotation = 30; // carries the hand round the body
    Step();
    GameObject* glow = panel->eftSorterList[0]->gameObject();
    EXPECT_NEAR(glow->localEulerAngles().z, 30 - 90, 1e-3);
    const float rad = 30 * 3.14159265f / 180;
    // The hand's offset (60, 40) is turned by 30 degrees about the body at (0, 50), giving about
    // (31.96, 114.64). Scaled by 12, that puts the effect near (83.5, 1375.7).
    const float handX = 60 * std::cos(rad) - 40 * std::sin(rad), handY = 50 + 60 * std::sin(rad) + 40 * std::cos(rad);
    EXPECT_NEAR(glow->localPosition().x, -300 + handX * 12, 1e-2);
    EXPECT_NEAR(glow->localPosition().y, handY * 12, 1e-2);
}

TEST_F(TestSpineEffectPanelTest, RebuildTipsEachFaultyBoneEffectAndPlacesTheOthers) {
    GameObject* bare = Prefab("bare"); // no sorter
    // Two faulty entries come before the good one, to show that neither of them ends the loop.
    panel->eftObjs = {{Find("Prefabs/sampleglow"), true, "tail"},
                      {bare, true, "hand"},
                      {Find("Prefabs/sampletrail"), false, "head"}};
    Click("btnInitIdle");
    Step();
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"角色SpineSample缺少骨骼:tail", "特效bare缺少SelfRenderQueueSorter组件"}));
    // The lists hold placed effects only, so their indexes need not match those of eftObjs.
    EXPECT_EQ(panel->eftBonesList, (std::vector<std::string>{"head"}));
    EXPECT_EQ(panel->eftDepthList, (std::vector<int>{1}));
    EXPECT_EQ(OnStage("sampletrail"), 1);
    EXPECT_EQ(OnStage("sampleglow"), 0); // the unplaced copies do not linger
    EXPECT_EQ(OnStage("bare"), 0);
}

TEST_F(TestSpineEffectPanelTest, RebuildWithoutASkeletalCharacterTipsAndPlaysNothing) {
    const struct {
        const char* prefab; // nullptr: no character set
        const char* tip;
    } cases[] = {{"box", "box不是Spine角色"}, {nullptr, "Spine角色为空"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        ui->tips.clear();
        // The first case is a plain object without a skeleton, the second no object at all; each
        // has its own tip.
        panel->heroObj = c.prefab ? Prefab(c.prefab) : nullptr;
        Click("btnInitIdle");
        Step();
        EXPECT_EQ(ui->tips, (std::vector<std::string>{c.tip}));
        // With no character to play on, the attack button must leave skillEft empty.
        Click("btnPlayAttack01");
        EXPECT_FALSE(panel->skillEft);
    }
    EXPECT_EQ(Find("Stage/heroTrans")->childCount(), 0u);
}

TEST_F(TestSpineEffectPanelTest, RebuildOutsideAFrameNamesTheDiscardedCharacter) {
    // Called straight (a script, a test), the discarded copy goes at once, before the tip is made.
    panel->heroObj = Prefab("box");
    // No Step follows, so the holder must already be empty when the call returns.
    panel->InitIdle();
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"box不是Spine角色"}));
    EXPECT_EQ(Find("Stage/heroTrans")->childCount(), 0u);
}

TEST_F(TestSpineEffectPanelTest, SecondPlayDestroysTheFirstEffectAndRebuildsTheTargets) {
    Click("btnPlayAttack01");
    // A Ref reads as false once its object is destroyed, which lets the test watch the first
    // effect go.
    plat::Ref<BaseSkillEffect> first = panel->skillEft;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "basenormalattack");
    EXPECT_EQ(first->depth, 2);
    EXPECT_EQ(first->startPos, Vec3(-300, 0, 0));
    EXPECT_EQ(Current(panel->anim->gameObject()), "Attack01");
    GameObject* target1 = Find("Stage/target1");
    ASSERT_EQ(target1->childCount(), 1u);
    // Targets are mirrored in x, so they face the character.
    EXPECT_EQ(target1->GetChild(0)->localScale(), Vec3(-12, 12, 0));
    plat::Ref<GameObject> firstTarget = target1->GetChild(0);
    // Stops partway through the effect, so the second click has to replace one that is still
    // running.
    Run(0.2);

    Click("btnPlayAttack01");
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstTarget);
    ASSERT_TRUE(panel->skillEft);
    EXPECT_EQ(OnStage("basenormalattack"), 1);
    EXPECT_EQ(target1->childCount(), 1u);
    EXPECT_EQ(Find("Stage/target2")->childCount(), 1u);

    // Its hit strikes the targets; its removal takes them away.
    Run(0.75);
    EXPECT_EQ(Current(target1->GetChild(0)), "BeAttack");
    Run(0.3);
    EXPECT_FALSE(panel->skillEft);
    EXPECT_EQ(target1->childCount(), 0u);
    EXPECT_EQ(Current(panel->anim->gameObject()), "Idle");
    // Neither play may leave a timer behind, since it would fire for objects that no longer exist.
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(TestSpineEffectPanelTest, MissingTargetHolderStillTakesItsPlace) {
    GameObject* gone = runtime().Create("gone", Find("Stage"));
    // The middle holder is destroyed below while its entry stays in the list.
    panel->endTranses = {Find("Stage/target1"), gone, Find("Stage/target2")};
    runtime().Destroy(gone);
    Step();
    Click("btnPlayAttack02");
    ASSERT_TRUE(panel->skillEft);
    EXPECT_EQ(panel->skillEft->gameObject()->name(), "sampleskill");
    // The destroyed holder yields (0, 0, 0) instead of being dropped, so target2 keeps its place
    // as the third end point.
    EXPECT_EQ(panel->skillEft->endPos, (std::vector<Vec3>{{250, 90, 0}, {0, 0, 0}, {350, -90, 0}}));
    Run(1.0); // the second part reached its three end points
    std::vector<Vec3> at;
    // One "eft2" copy is expected for each end point, in the same order.
    for (const auto& ch : panel->skillEft->gameObject()->children())
        if (ch->name() == "eft2") at.push_back(ch->localPosition());
    EXPECT_EQ(at, panel->skillEft->endPos);
    EXPECT_EQ(Find("tsEft2Obj/sampleskill")->childCount(), 3u); // the template itself untouched
}

TEST_F(TestSpineEffectPanelTest, AttackTemplateWithoutSkillEffectIsTipped) {
    // The object has no BaseSkillEffect; its copy must be tipped by name and then removed from the
    // stage.
    panel->eftAttack01Obj = Prefab("plain");
    Click("btnPlayAttack01");
    Step();
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"plain缺少BaseSkillEffect组件"}));
    EXPECT_FALSE(panel->skillEft);
    EXPECT_EQ(OnStage("plain"), 0);
}

TEST_F(TestSpineEffectPanelTest, CopiesTheBoneEffectsAsOneText) {
    // Each entry reads name|flag|bone, with true written as 1, and entries are joined by '#'
    // without a trailing one.
    EXPECT_EQ(panel->EftString(), "sampleglow|1|hand#sampletrail|0|head");
    // Replacing the list after opening shows that the text is built from the current entries at
    // the time of the click.
    panel->eftObjs = {{Prefab("a"), true, "x"}, {Prefab("b"), false, "y"}};
    Click("btnCopyEftString");
    EXPECT_EQ(plat::Clipboard::Current().Text(), "a|1|x#b|0|y");
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"特效字段已复制到剪切板"}));
}

} // namespace
