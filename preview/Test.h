#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EventCenter;

// The developers' bundle and script trial: at start it brings up its own asset loader, event
// bus and hot update, then tries the script bridge, a bundled template and the patchable
// methods. Every method can be replaced by a script patch ("Test.<Method>").
class Test : public plat::Component {
public:
    PLAT_COMPONENT(Test)

    Test();
    ~Test() override;

    plat::Ref<plat::UISprite> sp1;
    plat::Ref<plat::UITexture> texture;

    void Fields(plat::FieldVisitor& v) override;

    // The test bundle and its template for the two template trials.
    static constexpr const char* kTestBundle = "test2.ab";
    static constexpr const char* kTestTemplate = "test2";

    void InstanceTest();
    void TestLuaTemplate();
    void TestCsTemplate();
    void TestAtlas();
    void UpdateSprite();
    void UpdateTexture();

    // Fills the text slots of SkillDefine.GetOtherEftString, SkillDefine.GetOtherEftBuffString
    // and AITool.GetOtherStaticAttribute with fixed texts for a few effect types, buff kinds and
    // attribute types; every other type keeps the empty text those methods give.
    void UpdateSkill();

    // Ten skeletal hero views of the sample hero, scattered around the object, each playing
    // the next of the six battle animations.
    static constexpr const char* kHeroViewTemplate = "UI/BattlePanel/HeroActiveView";
    static constexpr const char* kSampleHero = "hero0001";
    void TestSkeletalViews();

    // Script patches of UpdateSprite / UpdateTexture: sp1 shows "BOSSjianbian" of the atlas t2
    // (the built-in one, or through ScriptCallTool), texture shows "duishouxinxitiao".
    void TestLuaPatch();
    void TestLuaChangeSprite();
    void TestLuaChangeTexture();

    // Defines the script globals the trials use (TestInstance, BundleResManager.LoadTemplate,
    // Tools.CreateSceneObjectByObject) in the shared environment; once per process.
    static void BindScripts();

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<EventCenter> eventCenter_;
};
