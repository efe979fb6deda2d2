/*
 * Exercises startup, bundles, script calls and script patches from one component. Start sets up
 * the global ResourceManager and EventCenter, starts the bundle update and then runs a first set
 * of checks. The script checks share one environment, into which BindScripts puts the tables they
 * call. The methods open with a named PATCH_HOOK, and the patch installers at the end register
 * script functions under the names of UpdateSprite and UpdateTexture, whose own bodies are
 * otherwise empty.
 */
#include "preview/Test.h"

#include "core/EventCenter.h"
#include "preview/TestInstance.h"
#include "core/Tools.h"
#include "hero/view/HeroActiveView.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptArgs.h"
#include "platform/script/ScriptEnv.h"
#include "startup/BundleResManager.h"
#include "startup/ResourceManager.h"
#include "startup/UpdateBundleTool.h"
#include "core/AssetSource.h"
#include "ui/script/ScriptCallTool.h"

namespace {
plat::GameObject* ObjectArg(plat::ScriptArgs args, size_t i) { return plat::ObjectArg<plat::GameObject>(args, i); }
using plat::TextArg;
} // namespace

Test::Test() = default;

Test::~Test() {
    // The global pointer is cleared before the member frees the object it points to. The
    // comparison leaves alone an EventCenter that something else has installed since.
    if (EventCenter::instance == eventCenter_.get()) EventCenter::instance = nullptr;
}

void Test::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("sp1", sp1);
    v.Field("texture", texture);
}

// Runs once per process, because the tables live in the shared environment and outlast any one
// Test object. Callers can therefore call it freely before running a script.
void Test::BindScripts() {
    static bool bound = false;
    if (bound) return;
    bound = true;
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    plat::ScriptRef globals = env.Globals();

    // TestInstance.instance() hands out one table standing for the shared instance.
    plat::ScriptRef shared = env.NewTable();
    // The script calls this with a colon, which passes the table itself as first argument; the
    // function ignores its arguments. The functions below are called with a dot, so their
    // arguments start at index 0.
    env.SetFunction(shared, "CallData", [](std::span<const plat::ScriptValue>) {
        TestInstance::instance()->CallData();
        return plat::ScriptValue{};
    });
    env.SetField(globals, "__TestInstanceShared", shared);
    env.Run("TestInstance = { instance = function() return __TestInstanceShared end }", "TestInstance");

    plat::ScriptRef bundles = env.NewTable();
    env.SetFunction(bundles, "LoadTemplate", [](std::span<const plat::ScriptValue> args) {
        const plat::GameObject* proto = BundleResManager::LoadTemplate(TextArg(args, 0), TextArg(args, 1));
        // A missing template becomes an empty script value, which the script's "if proto" test
        // relies on.
        return proto ? plat::ScriptValue{plat::ObjRef(proto)} : plat::ScriptValue{};
    });
    env.SetField(globals, "BundleResManager", bundles);

    plat::ScriptRef tools = env.NewTable();
    env.SetFunction(tools, "CreateSceneObjectByObject", [](std::span<const plat::ScriptValue> args) {
        plat::GameObject* copy = Tools::CreateSceneObjectByObject(ObjectArg(args, 0), ObjectArg(args, 1),
                                                                  {0, 0, 0}, {1, 1, 1});
        return copy ? plat::ScriptValue{plat::ObjRef(copy)} : plat::ScriptValue{};
    });
    env.SetField(globals, "Tools", tools);
}

// Both global instances are set before the update tool and the checks start, so whatever those
// calls reach finds them in place.
void Test::Start() {
    ResourceManager::instance = gameObject()->AddComponent<ResourceManager>();
    eventCenter_ = std::make_unique<EventCenter>();
    EventCenter::instance = eventCenter_.get();
    gameObject()->AddComponent<UpdateBundleTool>()->StartUpdate();
    InstanceTest();
    TestLuaTemplate();
    UpdateSprite();
    UpdateTexture();
    TestSkeletalViews();
}

void Test::OnDestroyed() {
    // Done here as well as in the destructor, so the global is already cleared when the component
    // is destroyed, even if its memory is freed later.
    if (EventCenter::instance == eventCenter_.get()) EventCenter::instance = nullptr;
}

void Test::InstanceTest() {
    PATCH_HOOK("Test.InstanceTest", this);
    BindScripts();
    plat::ScriptEnv::Shared().Run("local ins = TestInstance.instance()\nprint(ins)\nins:CallData()", "InstanceTest");
}

void Test::TestLuaTemplate() {
    PATCH_HOOK("Test.TestLuaTemplate", this);
    BindScripts();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The bundle and template names are pasted between double quotes, so they must not contain
    // quotes or backslashes that would change the script.
    const std::string script = std::string("function TestLuaTemplate(parent)\n") +
                               "  local proto = BundleResManager.LoadTemplate(\"" + kTestBundle + "\", \"" +
                               kTestTemplate + "\")\n" +
                               "  if proto then return Tools.CreateSceneObjectByObject(proto, parent) end\n" + "end";
    if (!env.Run(script, "TestLuaTemplate")) return;
    // Running the text only defines the global function; this call does the work, with the test's
    // own object as parent.
    env.Call(env.GetFunction(env.Globals(), "TestLuaTemplate"), plat::ScriptArg(gameObject()));
}

// The same template load and copy as TestLuaTemplate, but made directly from C++, with a missing
// template logged instead of passed over.
void Test::TestCsTemplate() {
    PATCH_HOOK("Test.TestCsTemplate", this);
    const plat::GameObject* proto = BundleResManager::LoadTemplate(kTestBundle, kTestTemplate);
    if (!proto) {
        plat::Log::Error(std::string("TestCsTemplate: no template ") + kTestTemplate + " in " + kTestBundle);
        return;
    }
    Tools::CreateSceneObjectByObject(proto, gameObject(), {0, 0, 0}, {1, 1, 1});
}

void Test::TestAtlas() {
    PATCH_HOOK("Test.TestAtlas", this);
    auto atlas = BundleResManager::LoadRes("Atlas/t2.ab", "t2", plat::AssetKind::Atlas);
    if (!atlas) {
        plat::Log::Error("TestAtlas: no atlas t2 in Atlas/t2.ab");
        return;
    }
    // The atlas is loaded before this check, so a load failure is reported even when no sprite is
    // assigned.
    if (!sp1) return;
    sp1->SetAtlas(atlas->name);
    sp1->SetSpriteName("BOSSjianbian");
}

void Test::UpdateSprite() { PATCH_HOOK("Test.UpdateSprite", this); }

void Test::UpdateTexture() { PATCH_HOOK("Test.UpdateTexture", this); }

namespace {
// Keyed by effect type, buff kind (param[2], param[1] being the type) and attribute type.
constexpr const char* kSkillTextScript = R"(
local effectTexts = { [28] = "造成目标最大生命10%的伤害;", [29] = "复活一名阵亡的友方;" }
local buffTexts = { [58] = "附加免疫一次死亡;", [59] = "附加受到的治疗翻倍;" }
local attributeTexts = { [40] = "技能伤害+10%", [41] = "技能免伤+10%" }
PatchHook("SkillDefine.GetOtherEftString", function(vo, level) return effectTexts[vo.eftType] or "" end)
PatchHook("SkillDefine.GetOtherEftBuffString", function(vo, level) return buffTexts[vo.param[2]] or "" end)
PatchHook("AITool.GetOtherStaticAttribute", function(type, startValue, growValue) return attributeTexts[type] or "" end)
)";
} // namespace

// Installs three script functions that look up a text by number. An eftType of 28 gives the first
// effect text, while a number not in the table falls back to an empty text.
void Test::UpdateSkill() {
    PATCH_HOOK("Test.UpdateSkill", this);
    // Called for its side effect: it provides the PatchHook function that the script uses.
    plat::PatchHooks::Shared();
    plat::ScriptEnv::Shared().Run(kSkillTextScript, "UpdateSkill");
}

void Test::TestSkeletalViews() {
    PATCH_HOOK("Test.TestSkeletalViews", this);
    static const char* const kAnimations[] = {"Attack01", "Attack02", "BeAttack", "Dead", "Run", "Idle"};
    plat::Random& random = plat::Random::Shared();
    for (int k = 0; k < 10; ++k) {
        const plat::Vec3 pos{float(random.Range(-200, 200)), float(random.Range(-200, 200)), 0};
        plat::GameObject* obj = Tools::CreateSceneObject(kHeroViewTemplate, gameObject(), pos, {1, 1, 1});
        // Each pass uses the same template, so the first failure ends the loop instead of
        // repeating itself ten times.
        if (!obj) return;
        auto* view = obj->GetComponent<HeroActiveView>();
        if (!view) {
            plat::Log::Error(std::string("TestSkeletalViews: template ") + kHeroViewTemplate + " has no HeroActiveView");
            return;
        }
        view->CreateTest(kSampleHero);
        // Ten views share six animations: views 0 to 5 take one each, and views 6 to 9 start again
        // from Attack01 through Dead.
        view->ChangeAnimate(kAnimations[k % 6], 100);
    }
}

// ---- script patches of UpdateSprite and UpdateTexture

namespace {
// Resources.Load(path, kind): the name of the built-in resource at path when it is of that kind
// ("atlas", "texture", ...), else nil.
void BindBuiltinResources() {
    // The table is built once per process, so repeated calls of TestLuaPatch reuse it.
    static bool bound = false;
    if (bound) return;
    bound = true;
    plat::ScriptEnv& env = ScriptCallTool::getLuaEnv();
    plat::ScriptRef resources = env.NewTable();
    env.SetFunction(resources, "Load", [](std::span<const plat::ScriptValue> args) {
        AssetSource::AssetPtr asset = AssetSource::LoadBuiltin(TextArg(args, 0));
        const auto kind = plat::AssetKindFromName(TextArg(args, 1));
        // The kind must match as well as the path: a texture asked for as "atlas" gives an empty
        // value, as does an unknown kind name.
        return asset && kind && asset->kind == *kind ? plat::ScriptValue{asset->name} : plat::ScriptValue{};
    });
    env.SetField(env.Globals(), "Resources", resources);
}

void InstallPatch(const char* script, const char* what) {
    plat::PatchHooks::Shared(); // the PatchHook function the script calls
    if (!ScriptCallTool::DoLuaScript(script)) plat::Log::Error(std::string(what) + ": patch not installed");
}
} // namespace

// The Resources table must be bound first, because the patch looks it up when UpdateSprite runs.
// Installing the patch does not change the sprite by itself; that waits for a call of
// UpdateSprite.
void Test::TestLuaPatch() {
    PATCH_HOOK("Test.TestLuaPatch", this);
    BindBuiltinResources();
    InstallPatch(R"(PatchHook("Test.UpdateSprite", function(self)
  local sp = self.sp1
  sp.atlas = Resources.Load("Atlas/t2", "atlas") or ""
  sp.spriteName = "BOSSjianbian"
end))", "TestLuaPatch");
}

// Registers under the same hook name as TestLuaPatch, but takes the atlas from a bundle through
// ScriptCallTool, so it needs no Resources table.
void Test::TestLuaChangeSprite() {
    PATCH_HOOK("Test.TestLuaChangeSprite", this);
    InstallPatch(R"(PatchHook("Test.UpdateSprite", function(self)
  ScriptCallTool.ChangeSprite(self.sp1, "Atlas/t2.ab", "t2", "BOSSjianbian")
end))", "TestLuaChangeSprite");
}

// The texture counterpart, hooked to UpdateTexture; the script reads the texture field from the
// component it receives as self.
void Test::TestLuaChangeTexture() {
    PATCH_HOOK("Test.TestLuaChangeTexture", this);
    InstallPatch(R"(PatchHook("Test.UpdateTexture", function(self)
  ScriptCallTool.ChangeTexture(self.texture, "t2/duishouxinxitiao.ab", "duishouxinxitiao", 0, 0)
end))", "TestLuaChangeTexture");
}
