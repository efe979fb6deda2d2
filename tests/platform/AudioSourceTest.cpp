/*
 * Checks audio sources against a backend that keeps a record of the commands it gets. The fixture
 * installs that backend for each test, and Run steps the clock that decides when a clip is over.
 * Tests then compare what a source says of itself with what the backend was told. Most clips are
 * silent ones of a stated length; the header test builds its own sound bytes to check how a length
 * is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Movie.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

constexpr double kStep = 1.0 / 64;

class AudioFixture : public ::testing::Test, public testsupport::TestGame {
protected:
    void SetUp() override { AudioBackend::Install(&backend); }
    void TearDown() override {
        // The backend is a member of the fixture, so its pointer must be taken out before the
        // fixture is destroyed. Clips are also registered by path for the whole process and are
        // dropped here.
        AudioBackend::Install(nullptr);
        NamedAssets<AudioClip>::Clear();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame(kStep);
    }
    AudioSource* NewSource(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* s = runtime().Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    NullAudioBackend backend;
};

TEST_F(AudioFixture, PitchShortensPlaybackOnGameTime) {
    AudioSource* s = NewSource("Voice", AudioClip::Silent("music/LoginTalk/hello", 1.5f));
    s->SetPitch(2);
    s->Play();
    // A 1.5 s clip at pitch 2 lasts 0.75 s: it still plays one frame earlier and is over on that
    // frame.
    Run(0.75 - kStep);
    EXPECT_TRUE(s->isPlaying());
    Run(kStep);
    EXPECT_FALSE(s->isPlaying());
    // A clip that runs out sends the backend a Stop of its own, with no call to Stop here.
    ASSERT_EQ(backend.records().size(), 2u);
    EXPECT_EQ(backend.records()[0].kind, NullAudioBackend::Record::Play);
    EXPECT_EQ(backend.records()[0].clip, "hello");
    EXPECT_EQ(backend.records()[0].source, "Voice");
    EXPECT_FLOAT_EQ(backend.records()[0].settings.pitch, 2);
    EXPECT_EQ(backend.records()[1].kind, NullAudioBackend::Record::Stop);
    EXPECT_NEAR(backend.records()[1].time, 0.75, kStep);

    // Game time, not real time: at half speed the same sound lasts twice as much real time.
    runtime().clock().timeScale = 0.5;
    s->SetPitch(1);
    s->Play();
    // At half speed 1.5 s of game time takes 3 s of frames, so the sound still plays after 2.9 s
    // and has ended just past 3 s.
    Run(2.9);
    EXPECT_TRUE(s->isPlaying());
    Run(0.1 + kStep);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, LoopKeepsGoingUntilStopped) {
    AudioSource* s = NewSource("Music", AudioClip::Silent("music/fenzhan3", 1.0f));
    s->SetLoop(true);
    s->Play();
    Run(3.3);
    EXPECT_TRUE(s->isPlaying());
    // The position wraps at the clip's length: 3.3 s into a 1 s loop is 0.3 s.
    EXPECT_NEAR(s->time(), 0.3, kStep);
    // Repeats belong to the one voice; the backend is not asked to play again on each loop.
    EXPECT_EQ(backend.Plays().size(), 1u);
    s->Stop();
    EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST_F(AudioFixture, ChangesReachThePlayingVoice) {
    AudioSource* s = NewSource("Fx", AudioClip::Silent("music/a", 5));
    s->SetVolume(0.5f); // not playing: nothing sent
    s->Play();
    s->SetMute(true);
    s->SetVolume(3); // held at 1
    EXPECT_FLOAT_EQ(s->volume(), 1);
    // The records are the play, the mute and the second volume change. The volume set before
    // playing is not lost: it travels in the settings of the play.
    ASSERT_EQ(backend.records().size(), 3u);
    EXPECT_FLOAT_EQ(backend.records()[0].settings.volume, 0.5f);
    EXPECT_TRUE(backend.records()[1].settings.mute);
    EXPECT_FLOAT_EQ(backend.records()[2].settings.volume, 1);
    // Disabling the source stops it.
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend.PlayingCount(), 0);
}

// New effect channels are copies of the first one: the copy carries the clip and settings and
// plays on its own.
TEST_F(AudioFixture, ClonedSourcePlaysOnItsOwn) {
    AudioSource* first = NewSource("yinxiaoAudioSource1", AudioClip::Silent("music/hit", 1.0f));
    first->SetVolume(0.4f);
    first->minDistance = 50;
    first->maxDistance = 150;
    first->rolloffMode = AudioRolloffMode::Linear;
    first->playOnAwake = false;
    first->Play();
    GameObject* copyObj = runtime().Instantiate(*first->gameObject());
    copyObj->SetName("yinxiaoAudioSource2");
    auto* copy = copyObj->GetComponent<AudioSource>();
    EXPECT_FALSE(copy->isPlaying()); // a copy does not inherit the playing voice
    ASSERT_TRUE(copy->clip());
    // The clip is shared by pointer, so a new channel does not duplicate the sound.
    EXPECT_EQ(copy->clip(), first->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.4f);
    EXPECT_EQ(copy->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(copy->maxDistance, 150);
    copy->Play();
    Run(0.5);
    // Stopping the first source halfway must not cut off the copy, which ends 1 s after its own
    // start.
    first->Stop();
    EXPECT_TRUE(copy->isPlaying());
    Run(0.5 + kStep);
    EXPECT_FALSE(copy->isPlaying());
    auto plays = backend.Plays();
    ASSERT_EQ(plays.size(), 2u);
    // Separate voices are what lets the backend stop one source and leave the other playing.
    EXPECT_NE(plays[0].voice, plays[1].voice);
    EXPECT_EQ(plays[1].source, "yinxiaoAudioSource2");
}

// Builds a mono 8-bit PCM WAV that lasts dataBytes / byteRate seconds. With one byte per sample
// the sample rate equals the byte rate, so the same value is written twice.
std::string Wav(uint32_t byteRate, uint32_t dataBytes) {
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
    };
    // The explicit lengths keep the zero bytes; without them each literal would end at its first
    // zero.
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + le32(byteRate) + le32(byteRate) + std::string("\x01\x00\x08\x00", 4);
    std::string body = "WAVEfmt " + le32(16) + fmt + "data" + le32(dataBytes) + std::string(dataBytes, '\x80');
    return "RIFF" + le32(uint32_t(body.size())) + body;
}

TEST_F(AudioFixture, ClipLengthComesFromTheSoundHeader) {
    // 12000 bytes at 8000 a second make 1.5 s. The clip's name is the last part of the path, but
    // it is registered under the whole path.
    auto c = AudioClip::FromBytes("music/jinengyinxiao/fire", Wav(8000, 12000));
    EXPECT_EQ(c->name, "fire");
    EXPECT_FLOAT_EQ(c->length, 1.5f);
    EXPECT_EQ(NamedAssets<AudioClip>::Find("music/jinengyinxiao/fire"), c);
    testsupport::LogCapture log;
    auto bad = AudioClip::FromBytes("music/odd", "not a sound");
    // Unreadable bytes still give a clip, with length 0, so the caller gets an object and a logged
    // message.
    EXPECT_EQ(bad->length, 0);
    EXPECT_TRUE(log.Contains("music/odd: length unreadable"));
    // Thirty bytes end inside the format chunk, before the data size. ReadLength reports this with
    // a negative value, which differs from a real length of 0.
    EXPECT_LT(AudioClip::ReadLength(Wav(8000, 100).substr(0, 30)), 0);
}

TEST_F(AudioFixture, MissingClipPlaysNothingAndMovieOnlyLogs) {
    testsupport::LogCapture log;
    auto* s = runtime().Create("S")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend.records().empty());
    PlayFullScreenMovie("Fmv.mp4");
    // One line in all, so playing without a clip logged nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Fmv.mp4"), std::string::npos);
}

} // namespace
