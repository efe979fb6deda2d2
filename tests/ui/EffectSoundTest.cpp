/*
 * Checks when and how often effect sounds play, using a backend that records plays and a loader
 * that makes silent clips. The clock is moved by hand and the recorded times are compared with
 * delay and repeat settings. The sound setting is changed through the fixture's DataPool, which
 * the components read without being handed it. EffectSound leaves its object in place after
 * playing, while EffectRandomSound removes its own.
 */
#include "UiFixture.h"

#include <cmath>
#include <set>

#include "core/DataPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "support/LogCapture.h"
#include "ui/widgets/EffectRandomSound.h"
#include "ui/widgets/EffectSound.h"

namespace {

class EffectSoundTest : public UiTest {
protected:
    EffectSoundTest() {
        plat::AudioBackend::Install(&backend);
        // Any path yields a silent clip of 0.3 seconds, so no sound files are needed.
        plat::NamedAssets<plat::AudioClip>::SetLoader(
            [](const std::string& path) { return plat::AudioClip::Silent(path, 0.3f); });
    }
    // The backend is a member and dies with the fixture, so it has to be uninstalled here; the
    // loader and cached clips are shared too and would reach later tests.
    ~EffectSoundTest() override {
        plat::NamedAssets<plat::AudioClip>::SetLoader({});
        plat::NamedAssets<plat::AudioClip>::Clear();
        plat::AudioBackend::Install(nullptr);
    }
    plat::NullAudioBackend backend;
    DataPool pool;
};

TEST_F(EffectSoundTest, PlaysRoundedUpTimesAfterTheDelay) {
    struct Case {
        float playTimes;
        std::vector<double> at;
    };
    // Plays fall at delayTime plus whole multiples of playDelayTime: 0.5, 1.5, 2.5. A count of 2.5
    // is rounded up to 3 plays, and 0 still plays once.
    const Case cases[] = {{3, {0.5, 1.5, 2.5}}, {0, {0.5}}, {1, {0.5}}, {2.5f, {0.5, 1.5, 2.5}}};
    for (const Case& c : cases) {
        backend.ClearRecords();
        // The clock runs on from case to case, so recorded times are taken relative to this start.
        const double t0 = runtime().clock().time;
        plat::GameObject* go = runtime().Create("Sound");
        // Fields as a template sets them, before the object is created.
        go->SetActive(false);
        auto* snd = go->AddComponent<EffectSound>();
        snd->audioClip = "music/eft/hit";
        snd->delayTime = 0.5f;
        snd->playTimes = c.playTimes;
        snd->playDelayTime = 1;
        go->SetActive(true);
        // Long enough to catch an unwanted fourth play, which would come at 3.5.
        AdvanceTime(4);
        std::vector<double> at;
        // Rounded to a tenth: the frames are a 60th.
        for (const auto& r : backend.Plays()) at.push_back(std::round((r.time - t0) * 10) / 10);
        EXPECT_EQ(at, c.at) << "playTimes " << c.playTimes;
        EXPECT_TRUE(bool(plat::ObjRef(go)));
        auto* src = go->GetComponent<plat::AudioSource>();
        ASSERT_NE(src, nullptr);
        EXPECT_EQ(src->rolloffMode, plat::AudioRolloffMode::Linear);
        EXPECT_EQ(src->maxDistance, 250);
        runtime().Destroy(go);
        Step();
    }
}

TEST_F(EffectSoundTest, SoundsOffPlaysNothingAndDestroyingDropsThePlays) {
    pool.configVo.yinxiao = "close";
    plat::GameObject* go = runtime().Create("Sound");
    go->SetActive(false);
    auto* snd = go->AddComponent<EffectSound>();
    snd->audioClip = "music/eft/hit";
    snd->playTimes = 3;
    snd->playDelayTime = 1;
    go->SetActive(true);
    AdvanceTime(3);
    EXPECT_TRUE(backend.Plays().empty());

    pool.configVo.yinxiao = "open";
    plat::GameObject* early = runtime().Create("Early");
    early->SetActive(false);
    auto* e = early->AddComponent<EffectSound>();
    e->audioClip = "music/eft/hit";
    e->delayTime = 1;
    e->playTimes = 3;
    early->SetActive(true);
    // All three plays are scheduled as soon as the object starts, so destroying it early has to
    // take back every one of them.
    EXPECT_EQ(timeLine.PendingCount(), 3u);
    runtime().Destroy(early);
    Step();
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(EffectSoundTest, RandomSoundPlaysOneClipThenRemovesItself) {
    struct Case {
        const char* yinxiao;
        std::vector<std::string> clips;
        size_t plays;
    };
    // Sound on, sound off, and no clips to choose from: the object must go away in all three,
    // whether or not anything played.
    const Case cases[] = {
        {"open", {"music/eft/a", "music/eft/b", "music/eft/c"}, 1},
        {"close", {"music/eft/a"}, 0},
        {"open", {}, 0},
    };
    for (const Case& c : cases) {
        backend.ClearRecords();
        pool.configVo.yinxiao = c.yinxiao;
        plat::GameObject* go = runtime().Create("Random");
        go->SetActive(false);
        auto* snd = go->AddComponent<EffectRandomSound>();
        snd->audioClip = c.clips;
        snd->delayTime = 1;
        go->SetActive(true);
        plat::ObjRef ref(go);
        // 0.9 is just before the delay of 1 ends; the next 0.2 leads past it.
        AdvanceTime(0.9);
        EXPECT_TRUE(bool(ref));
        // Opened only now, so a message found below was logged when the delay ran out, not at
        // creation.
        testsupport::LogCapture log;
        AdvanceTime(0.2);
        EXPECT_FALSE(bool(ref)) << c.yinxiao << " " << c.clips.size();
        EXPECT_EQ(backend.Plays().size(), c.plays) << c.yinxiao << " " << c.clips.size();
        if (c.clips.empty()) { EXPECT_TRUE(log.Contains("no clips")); }
    }
}

TEST_F(EffectSoundTest, RandomSoundReachesEveryClip) {
    std::set<std::string> heard;
    // If the three clips are equally likely, the chance that 60 rounds miss a given one is
    // (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        backend.ClearRecords();
        plat::GameObject* go = runtime().Create("Random");
        go->SetActive(false);
        go->AddComponent<EffectRandomSound>()->audioClip = {"music/eft/a", "music/eft/b", "music/eft/c"};
        go->SetActive(true);
        // No delay is set here, so one step is enough for the sound to play.
        Step();
        for (const auto& r : backend.Plays()) heard.insert(r.clip);
    }
    // The backend records a clip by the last part of its path.
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
}

} // namespace
