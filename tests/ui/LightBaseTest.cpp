/*
 * Tests the timed on and off of a light by moving the clock by hand and reading activeSelf,
 * particle state and the number of timers still pending. MakeLight builds an object with a
 * particle child, and the tests start it directly or through an AttackLightConfig that picks
 * lights by animation name. The pending count shows whether a restart, a stop or a destroyed
 * config leaves timers behind.
 */
#include "UiFixture.h"

#include "platform/render/ParticleSystem.h"
#include "ui/widgets/AttackLightConfig.h"
#include "ui/widgets/LightBase.h"

namespace {

class LightBaseTest : public UiTest {
protected:
    LightBase* MakeLight(const std::string& name, float delay, float end) {
        plat::GameObject* go = runtime().Create(name);
        // Inactive while it is put together, so the times and the particle child are in place
        // before activation creates the light.
        go->SetActive(false);
        auto* light = go->AddComponent<LightBase>();
        light->delayTime = delay;
        light->lightTime = end;
        runtime().Create("Glow", go)->AddComponent<plat::ParticleSystem>()->playOnAwake = false;
        go->SetActive(true); // created now, and hides itself
        return light;
    }
    // activeSelf of the light at each sample time (seconds after the call).
    std::vector<bool> Samples(plat::GameObject* go, const std::vector<double>& times) {
        std::vector<bool> out;
        double now = 0;
        for (double t : times) {
            // The times count from the call, but the clock moves by differences: 0.9 and 1.1
            // become steps of 0.9 and 0.2. They must be in ascending order.
            AdvanceTime(t - now);
            now = t;
            out.push_back(go->activeSelf());
        }
        return out;
    }
};

TEST_F(LightBaseTest, ASecondStartReplacesTheFirst) {
    LightBase* light = MakeLight("Light", 1, 2);
    plat::GameObject* go = light->gameObject();
    EXPECT_FALSE(go->activeSelf());
    light->StartPlay();
    AdvanceTime(0.5);
    light->StartPlay();
    // One timer to show and one to hide. Had the first start survived, there would be four, and
    // the light would already be on at 0.9 and off again at 1.9.
    EXPECT_EQ(timeLine.PendingCount(), 2u);
    // From the second call: on at 1, off at 2.
    EXPECT_EQ(Samples(go, {0.9, 1.1, 1.9, 2.1}), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(LightBaseTest, ShownLightPlaysItsParticlesAndStopPlayEndsAtOnce) {
    LightBase* light = MakeLight("Light", 0.2f, 5);
    auto* glow = light->gameObject()->Find("Glow")->GetComponent<plat::ParticleSystem>();
    light->StartPlay();
    AdvanceTime(0.3);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    EXPECT_TRUE(glow->isPlaying());
    // The light would stay on until 5, so its hiding timer is still waiting here and has to be
    // cancelled too.
    light->StopPlay();
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_TRUE(glow->isStopped());
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(LightBaseTest, ConfigStartsEveryLightOfAnAnimationAndSkipsMissingOnes) {
    LightBase* a = MakeLight("A", 0.1f, 1);
    LightBase* b = MakeLight("B", 0.1f, 1);
    plat::GameObject* model = runtime().Create("Model");
    auto* config = model->AddComponent<AttackLightConfig>();
    // Names and lights pair up by index. The fourth name matches "Attack01" but index 3 lies past
    // the three lights, so it must be passed over.
    config->animationNames = {"Attack01", "Skill", "Skill", "Attack01"};
    config->lights = {a, b, b}; // the last name has no light
    config->PlayLight("Attack01");
    AdvanceTime(0.2);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(timeLine.PendingCount(), 1u); // the end of a
    config->PlayLight("Skill");
    // "Skill" names b twice. The second start replaces the first, so b adds two timers to the one
    // of a, not four.
    EXPECT_EQ(timeLine.PendingCount(), 3u);
    // The lights are not children of the model, yet their timers have to go when the config does.
    runtime().Destroy(model);
    Step();
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

} // namespace
