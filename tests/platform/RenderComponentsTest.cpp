/*
 * Steps particles, clip animations, materials, cameras and audio without a screen, and checks the
 * numbers and dump texts they give. The fixture joins gtest with TestGame, so tests build objects
 * through runtime() and move time on with Run, or jump a particle system ahead with Simulate. The
 * last test builds a whole object tree from template text instead; the assets it names must be
 * registered before the tree is instantiated.
 */
#include <gtest/gtest.h>

#include "platform/render/headless/HeadlessRenderer.h"

#include <string>

#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderBox.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

// A power of two, so sums of steps are exact in binary: 16 steps make 0.25 with no rounding error.
constexpr double kStep = 1.0 / 64;

class RenderFixture : public ::testing::Test, public testsupport::TestGame {
protected:
    // Runs whole frames until the time is covered: 1/16 s takes 4 frames, while 2.6 s is 166.4
    // steps and takes 167. The 1e-9 guards against an extra frame when t lands a hair below the
    // end.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame(kStep);
    }
    // Gives a stopped, empty emitter with simple numbers: 10 births a second for 1 second, each
    // particle living 2 seconds, so one run makes 10 particles in all.
    ParticleSystem* Emitter(const std::string& name, GameObject* parent = nullptr) {
        auto* ps = runtime().Create(name, parent)->AddComponent<ParticleSystem>();
        ps->Stop(false, true);
        ps->emissionRate = 10;
        ps->startLifetime = 2;
        ps->duration = 1;
        ps->looping = false;
        return ps;
    }
};

TEST_F(RenderFixture, ParticlesSimulateToATimeAndClearWithChildren) {
    ParticleSystem* root = Emitter("Eft");
    ParticleSystem* child = Emitter("Spark", root->gameObject());
    child->gameObject()->SetActive(false); // inactive emitters count too
    root->Simulate(0.55f);
    EXPECT_TRUE(root->isPaused());
    EXPECT_EQ(root->particleCount(), 6); // born at 0, 0.1, ... 0.5
    EXPECT_EQ(child->particleCount(), 6);
    EXPECT_NEAR(root->time(), 0.55, 1e-4);
    // Without restart it goes on from there; emission ends with the duration, particles
    // outlive it by their lifetime.
    root->Simulate(1.0f, false, false);
    // The time is now 1.55: births ended at 1 s with 10 made, and the oldest, aged 1.55, is still
    // within its 2 s. The child was left out of this call and keeps its 6.
    EXPECT_EQ(root->particleCount(), 10);
    EXPECT_EQ(child->particleCount(), 6);
    // Clear takes the children along by default, so the child loses its 6 as well.
    root->Clear();
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(root->IsAlive(false));
}

TEST_F(RenderFixture, ParticlesPlayOnGameTimeAndStopWhenSpent) {
    ParticleSystem* ps = Emitter("Eft");
    ps->Play();
    Run(0.5);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    // This makes 3.1 s in all. The last particle is born before 1 s and gone before 3 s, so the
    // system has nothing left and stops by itself.
    Run(2.6);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Run(0.25);
    // The second argument decides what becomes of living particles: false only ends the emission
    // and lets them age out, while true would remove them here.
    ps->Stop(true, false);
    const int left = ps->particleCount();
    EXPECT_GT(left, 0);
    Run(2.1); // stopped emitters still age what they left
    EXPECT_EQ(ps->particleCount(), 0);
    // A long simulated time in one step stays cheap: only the particles born within the last
    // lifetime are alive (ages 0.1 .. 1.9).
    ps->looping = true;
    ps->Simulate(1e6f, true, true, false);
    EXPECT_EQ(ps->particleCount(), 19);
}

TEST_F(RenderFixture, ClipAnimationCrossFadesAndReportsNormalisedTime) {
    auto* anim = runtime().Create("Model")->AddComponent<ClipAnimation>();
    anim->AddClip("Run", 1.0f, true);
    anim->AddClip("Attack01", 0.5f, false);
    EXPECT_FALSE(anim->Play("Missing"));
    ASSERT_TRUE(anim->Play("Run"));
    Run(0.25);
    ASSERT_TRUE(anim->CrossFade("Attack01", 0.125f));
    // The fade of 0.125 s lasts 8 frames and 4 have run, so both clips stand at half weight.
    Run(1.0 / 16);
    EXPECT_NEAR(anim->GetState("Run")->weight, 0.5f, 1e-5);
    EXPECT_NEAR(anim->GetState("Attack01")->weight, 0.5f, 1e-5);
    Run(1.0 / 16);
    EXPECT_FALSE(anim->IsPlaying("Run"));
    EXPECT_TRUE(anim->IsPlaying("Attack01"));
    // Attack01 has played 0.125 s of its 0.5 s, which is 0.25. At double speed the next 0.125 s
    // covers another 0.25 s of the clip, giving 0.75.
    EXPECT_NEAR(anim->GetState("Attack01")->NormalizedTime(), 0.25f, 1e-5);
    anim->GetState("Attack01")->speed = 2;
    Run(0.125);
    EXPECT_NEAR(anim->GetState("Attack01")->NormalizedTime(), 0.75f, 1e-5);
    // The last quarter is 0.125 s of clip, or 0.0625 s at speed 2; one more step carries it past
    // the end. Stopping rewinds the state, so its time reads 0 and not 1.
    Run(0.0625 + kStep);
    EXPECT_FALSE(anim->isPlaying()); // a clip that does not loop stops at its end
    EXPECT_EQ(anim->GetState("Attack01")->NormalizedTime(), 0);
    EXPECT_FLOAT_EQ(anim->ClipLength("Attack01"), 0.5f);
}

TEST_F(RenderFixture, RendererCopiesItsMaterialsOnceAndClonesShareByName) {
    GameObject* obj = runtime().Create("Beam");
    auto* r = obj->AddComponent<Renderer>();
    auto shared = Material::Shared("fx_beam");
    r->SetSharedMaterials({shared});
    r->SetSortingOrder(2);
    // The first call makes this renderer's own copy and later calls return the same one, so the
    // writes below do not reach the shared material.
    Material* own = r->material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(own->name, "fx_beam (Instance)");
    EXPECT_EQ(r->material(), own);
    own->renderQueue = 3004;
    own->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(shared->renderQueue, Material::kDefaultRenderQueue);
    EXPECT_EQ(shared->GetTextureOffset(), Vec2(0, 0));
    EXPECT_EQ(r->DescribeBox(), "renderer \"fx_beam (Instance)\" size=(0,0) rq=3004");

    GameObject* other = runtime().Create("Beam2");
    auto* r2 = other->AddComponent<Renderer>();
    // This renderer never asks for its own copy, so its clone must hold the very same shared
    // material and not a duplicate.
    r2->SetSharedMaterials({shared});
    GameObject* copy = runtime().Instantiate(*other);
    auto* rc = copy->GetComponent<Renderer>();
    ASSERT_EQ(rc->sharedMaterials().size(), 1u);
    EXPECT_EQ(rc->sharedMaterial(), shared.get());
    EXPECT_EQ(copy->GetComponent<Renderer>()->sortingOrder(), 0);
}

TEST_F(RenderFixture, CameraDirectionsAspectAndMain) {
    auto* cam = runtime().Create("Main Camera")->AddComponent<Camera>();
    // The object's name does not make a camera the main one; the flag does, and its object must be
    // active, as the end of the test shows.
    EXPECT_EQ(Camera::Main(), nullptr);
    cam->mainCamera = true;
    EXPECT_EQ(Camera::Main(), cam);
    runtime().input().SetScreenSize(1280, 720);
    EXPECT_FLOAT_EQ(cam->Aspect(), 1280.0f / 720.0f);
    // A value set by hand takes the place of the screen's ratio.
    cam->aspect = 1;
    EXPECT_FLOAT_EQ(cam->Aspect(), 1);
    // A quarter turn about y takes +z to +x and +x to -z; the up axis is the axis of the turn and
    // stays.
    cam->gameObject()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(cam->forward().x, 1, 1e-5);
    EXPECT_NEAR(cam->right().z, -1, 1e-5);
    EXPECT_NEAR(cam->up().y, 1, 1e-5);
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderFixture, BoxesOfATreeForTheDump) {
    GameObject* root = runtime().Create("View");
    root->AddComponent<Camera>();
    GameObject* fx = runtime().Create("Fx", root);
    fx->AddComponent<ParticleSystem>()->Stop(true, true);
    GameObject* hidden = runtime().Create("Hidden", root);
    hidden->AddComponent<ClipAnimation>();
    hidden->SetActive(false);
    // Boxes come parent first, and those of inactive objects are left out unless the second
    // argument is true, which adds Hidden as the third.
    auto boxes = CollectRenderBoxes(*root);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->DescribeBox(), "camera \"View\" size=(0,0)");
    EXPECT_EQ(boxes[1]->DescribeBox(), "particles \"Fx x0\" size=(1,1)");
    EXPECT_EQ(CollectRenderBoxes(*root, true).size(), 3u);
    EXPECT_NE(HeadlessRenderer::Dump(runtime()).find("View/Fx box particles \"Fx x0\""), std::string::npos);
}

// Every field these components declare reads from a template, and assets named by path are
// found when the copy comes alive.
TEST_F(RenderFixture, ComponentsComeFromTemplates) {
    const char* tpl = R"({ "format": 1, "root": { "name": "Hero",
      "components": [ { "type": "SkeletonPlayer", "skeletonData": "SpineHeros/t", "animationName": "Idle",
                        "loop": true, "timeScale": 1.5, "fillColor": "#FF0000" } ],
      "children": [
        { "name": "Voice", "components": [ { "type": "AudioSource", "clip": "music/t", "playOnAwake": false,
            "rolloffMode": "Linear", "minDistance": 50, "maxDistance": 150, "pitch": 2 } ] },
        { "name": "Model", "components": [ { "type": "ClipAnimation", "clip": "Run",
            "clips": [ { "name": "Run", "length": 1, "loop": true }, { "name": "dead", "length": 2 } ] } ] },
        { "name": "Fx", "components": [ { "type": "Renderer", "materials": ["fx_t"], "sortingOrder": 2 },
                                         { "type": "ParticleSystem", "startSize": 2, "looping": false } ] },
        { "name": "Cam", "components": [ { "type": "Camera", "fieldOfView": 90, "mainCamera": true } ] } ] } })";
    auto data = SkeletonData::Parse(R"({"name":"t","animations":[{"name":"Idle","duration":1}]})");
    // Components look their assets up by name during Instantiate, so this has to come first. The
    // silent clip needs no Put of its own to be found as "music/t".
    NamedAssets<SkeletonData>::Put("SpineHeros/t", data);
    auto clip = AudioClip::Silent("music/t", 1);
    ComponentRegistry registry;
    RegisterPlatformComponents(registry);
    // The loader returns the same text for whatever path it is asked, so "UI/Hero" needs no file.
    TemplateCache cache([&](const std::string&) { return std::optional<std::string>(tpl); }, registry);
    GameObject* hero = cache.Instantiate(runtime(), "UI/Hero");
    ASSERT_TRUE(hero) << cache.lastError();
    auto* player = hero->GetComponent<SkeletonPlayer>();
    ASSERT_TRUE(player->GetCurrent(0));
    EXPECT_EQ(player->GetCurrent(0)->animationName, "Idle");
    EXPECT_TRUE(player->GetCurrent(0)->loop);
    EXPECT_FLOAT_EQ(player->timeScale(), 1.5f);
    auto* voice = hero->Find("Voice")->GetComponent<AudioSource>();
    EXPECT_EQ(voice->clip(), clip.get());
    EXPECT_EQ(voice->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(voice->maxDistance, 150);
    EXPECT_FALSE(voice->isPlaying());
    auto* model = hero->Find("Model")->GetComponent<ClipAnimation>();
    EXPECT_TRUE(model->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(model->ClipLength("dead"), 2);
    auto* fx = hero->Find("Fx")->GetComponent<Renderer>();
    EXPECT_EQ(fx->sharedMaterial()->name, "fx_t");
    EXPECT_EQ(fx->sortingOrder(), 2);
    EXPECT_FLOAT_EQ(hero->Find("Fx")->GetComponent<ParticleSystem>()->startSize, 2);
    EXPECT_TRUE(hero->Find("Fx")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(Camera::Main(), hero->Find("Cam")->GetComponent<Camera>());
    // These tables are static and outlive the fixture, so the names are removed before another
    // test can find them.
    NamedAssets<SkeletonData>::Clear();
    NamedAssets<AudioClip>::Clear();
}

} // namespace
