/*
 * Tests the audio manager and the talking object against a backend that makes no sound but records
 * what it is told. Loaders installed in SetUp invent silent clips from their paths, so a clip's
 * length and whether it exists follow from its name alone. Time moves only through Advance, which
 * lets the tests step past the end of a track or effect and see what the manager does next. The
 * backend, clip loader, asset source and playlist hook are global and are reset after each test.
 */
#include <gtest/gtest.h>

#include "core/AssetSource.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/RandomTalk.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"

using plat::AudioClip;
using plat::AudioSource;

namespace {

// A manager with its music channel and one effect channel, as the start scene sets it up.
// Every clip path loads a silent clip (music tracks "t..." last 2 s, effects 10 s), except
// paths containing "missing"; "music/ConfigTest" is an effect list.
// Outlives the scene, whose sources still tell it of their stops when they are destroyed.
struct RecordingBackend {
    plat::NullAudioBackend backend;
};

// The order of the bases matters: RecordingBackend comes before ClientGame, so it is built first
// and destroyed last, after the scene and its sources.
class AudioManagerTest : public ::testing::Test, protected RecordingBackend, public testsupport::ClientGame {
protected:
    void SetUp() override {
        plat::AudioBackend::Install(&backend);
        plat::NamedAssets<AudioClip>::SetLoader([](const std::string& path) -> std::shared_ptr<AudioClip> {
            // A path ending in a slash is a folder with no clip name, so it must not load. This
            // makes the folder calls below prove that the name was appended.
            if (path.find("missing") != std::string::npos || path.back() == '/') return nullptr;
            // rfind with position 0 is a prefix test: "music/tmain" is a 2 s track, "music/e1" a
            // 10 s effect.
            const bool track = path.rfind("music/t", 0) == 0;
            return AudioClip::Silent(path, track ? 2.0f : 10.0f);
        });
        // The effect list has a heading line, CRLF line ends and one name that loads nothing, so
        // reading it must yield just e1 and e2.
        AssetSource::Install({[](const std::string& path) -> AssetSource::AssetPtr {
                                  if (path != "music/ConfigTest") return nullptr;
                                  auto a = std::make_shared<plat::Asset>();
                                  a->kind = plat::AssetKind::Text;
                                  a->data = "list\r\ne1\r\ne2\r\nmissing\r\n";
                                  return a;
                              },
                              {}});
        plat::GameObject* obj = runtime().Create("Audio");
        music = runtime().Create("yinyue", obj)->AddComponent<AudioSource>();
        channel = runtime().Create("yinxiao1", obj)->AddComponent<AudioSource>();
        manager = obj->AddComponent<AudioManager>();
        manager->yinyueSource = music;
        manager->yinxiaoSource = {channel};
        Frame();
    }
    void TearDown() override {
        // The backend belongs to this fixture, so the global pointer has to be cleared before the
        // fixture goes away.
        plat::AudioBackend::Install(nullptr);
        plat::NamedAssets<AudioClip>::Clear();
        AssetSource::Install({});
        AudioManager::playListSource = nullptr;
    }
    static std::shared_ptr<const AudioClip> Clip(const std::string& name) {
        return plat::NamedAssets<AudioClip>::Find("music/" + name);
    }
    // Returns "-" for silence, so that one string comparison covers both whether music plays and
    // which track it is.
    std::string Playing() const { return music->isPlaying() ? music->clip()->name : "-"; }

    AudioSource* music = nullptr;
    AudioSource* channel = nullptr;
    AudioManager* manager = nullptr;
};

// The first effect takes the existing channel and the next fourteen add one each, up to 15. The
// sixteenth finds them all busy and takes over the one started longest ago.
TEST_F(AudioManagerTest, SixteenthEffectRestartsTheOldestChannel) {
    EXPECT_EQ(AudioManager::instance, manager);
    std::vector<AudioSource*> started;
    for (int i = 0; i < 15; ++i) started.push_back(manager->PlayYinXiao(Clip("e" + std::to_string(i))));
    ASSERT_EQ(manager->yinxiaoSource.size(), 15u);
    EXPECT_EQ(started.front(), channel);
    EXPECT_NE(runtime().FindByPath("GameMain/yinxiaoAudioSource15"), nullptr);

    AudioSource* again = manager->PlayYinXiao(Clip("e15"));
    EXPECT_EQ(again, channel);
    EXPECT_EQ(manager->yinxiaoSource.size(), 15u);
    // A started channel moves to the back of the list, which keeps the list in order of last
    // start.
    EXPECT_EQ(manager->yinxiaoSource.back().Get(), channel);
    EXPECT_EQ(channel->clip()->name, "e15");
    EXPECT_TRUE(channel->isPlaying());

    // A quiet channel is used before any busy one: the least recently started of them.
    manager->StopAllYinXiao();
    // The first channel was restarted for e15, so started[1] is now the one that has waited
    // longest.
    EXPECT_EQ(manager->PlayYinXiao(Clip("e16")), started[1]);
}

TEST_F(AudioManagerTest, PlayListWalksOnOrRepeats) {
    AudioManager::playListSource = [] {
        return std::vector<AudioManager::Track>{{3, "a", "t3"}, {5, "b", "t5"}, {8, "c", "t8"}};
    };
    // A first run has no stored track: id 0, which this table does not have.
    manager->InitYinYue();
    EXPECT_EQ(Playing(), "-");
    // With nothing playing there must be no timer left that would start a next track.
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);

    std::vector<int> raised;
    game().evt->AddListener(GameEventTypeDefine::ChangeMusic, CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
                                raised.push_back(std::any_cast<AudioManager::Track>(p).id);
                            }));
    const struct {
        const char* loop;
        // From id 5 the walk goes on to 8, wraps round to 3 and returns to 5; with the loop flag
        // "true" it stays on 5.
        std::vector<std::string> heard;
    } cases[] = {{"", {"t5", "t8", "t3", "t5"}}, {"true", {"t5", "t5", "t5"}}};
    for (const auto& c : cases) {
        localStorage::setItem("backgroundMusicLoop", c.loop);
        manager->PlayPlayList(5);
        std::vector<std::string> heard;
        for (size_t i = 0; i < c.heard.size(); ++i) {
            // Slightly more than the 2 s track length, so each step crosses exactly one track end.
            if (i > 0) Advance(2.05);
            heard.push_back(Playing());
        }
        EXPECT_EQ(heard, c.heard) << "loop '" << c.loop << "'";
    }
    EXPECT_EQ(localStorage::getItem("backgroundMusic"), "5");
    // Four events come from the walk and three from the repeats, so a repeated track is announced
    // as well.
    EXPECT_EQ(raised, (std::vector<int>{5, 8, 3, 5, 5, 5, 5}));

    // A single track loops and stops the walk.
    manager->PlayYinYue("tjiayuan");
    EXPECT_TRUE(music->loop());
    // The timer for the next playlist track must go too, or it would later replace the single
    // track.
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);
    manager->PlayYinYue("");
    EXPECT_EQ(Playing(), "-");
}

TEST_F(AudioManagerTest, SwitchesMuteMusicAtOnceAndGateNewEffectsOnly) {
    ConfigVo& config = game().dataPool->configVo;
    manager->PlayYinYue("tmain");
    config.SetYinYue(false);
    EXPECT_TRUE(music->mute());
    ASSERT_FALSE(backend.records().empty());
    EXPECT_TRUE(backend.records().back().settings.mute); // the playing voice was told
    config.SetYinYue(true);
    EXPECT_FALSE(music->mute());

    manager->InitYinXiao("music/ConfigTest");
    // Three names are listed, but "missing" loads nothing and is dropped.
    ASSERT_EQ(manager->clips.size(), 2u);
    AudioSource* e1 = manager->PlayYinXiao("e1", nullptr, true);
    ASSERT_NE(e1, nullptr);
    config.SetYinXiao(false);
    EXPECT_TRUE(e1->isPlaying());
    // With the third argument true a call obeys the effect switch and returns null while it is
    // off; the next call passes false and plays regardless.
    EXPECT_EQ(manager->PlayYinXiao("e2", nullptr, true), nullptr);
    EXPECT_NE(manager->PlayYinXiao("jinengyinxiao/", "skill", false), nullptr);
    // A clip loaded by folder and name is kept here, apart from those of the effect list.
    EXPECT_EQ(manager->clipsAlone.size(), 1u);
    config.SetYinXiao(true);

    testsupport::LogCapture log;
    EXPECT_EQ(manager->PlayYinXiao("nope", nullptr, true), nullptr);
    EXPECT_EQ(manager->PlayYinXiao("LoginTalk/", "missing", true), nullptr);
    // The folder form logs only the clip name, without "LoginTalk/".
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"音源:nope 不存在", "音源:missing 不存在"}));

    manager->SetEnabled(false);
    // Disabling the manager outranks both switches, which are on at this point: new effects are
    // refused and the music stays muted even after ChangeYinYue.
    EXPECT_EQ(manager->PlayYinXiao(Clip("e1")), nullptr);
    manager->ChangeYinYue();
    EXPECT_TRUE(music->mute());
}

TEST_F(AudioManagerTest, LoweredEffectsComeBackToFullVolume) {
    manager->PlayYinXiao(Clip("other"));
    AudioSource* tip = manager->PlayYinXiaoAroundLower("GuideTip/", "g1", 0.3f);
    ASSERT_NE(tip, nullptr);
    // The tip's own channel is lowered along with the others.
    for (auto& ch : manager->yinxiaoSource) EXPECT_FLOAT_EQ(ch->volume(), 0.3f);
    // Just past the 10 s clip, when the volume is due to return.
    Advance(10.1);
    for (auto& ch : manager->yinxiaoSource) EXPECT_FLOAT_EQ(ch->volume(), 1.0f);

    tip = manager->PlayYinXiaoAroundLower("GuideTip/", "g1", 0.3f);
    manager->StopClip(tip->clipShared());
    EXPECT_FALSE(tip->isPlaying());
    // Stopping the tip early must restore the volumes at once and drop the pending restore, which
    // could otherwise act on a later tip.
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);
    for (auto& ch : manager->yinxiaoSource) EXPECT_FLOAT_EQ(ch->volume(), 1.0f);

    AudioSource* other = manager->PlayYinXiao(Clip("other"));
    manager->RemoveAudioClips({Clip("other")});
    // Removing clips also detaches them from channels that are still playing them.
    EXPECT_EQ(other->clip(), nullptr);
}

TEST_F(AudioManagerTest, RandomTalkMakesItsSourceAndFollowsTheEffectSwitch) {
    auto* talk = runtime().Create("Npc")->AddComponent<RandomTalk>();
    game().dataPool->configVo.SetYinXiao(false);
    talk->PlaySound();
    // With effects off PlaySound returns before it even creates a source.
    EXPECT_EQ(talk->gameObject()->GetComponent<AudioSource>(), nullptr);

    game().dataPool->configVo.SetYinXiao(true);
    talk->PlaySound(); // no clips: a source, but nothing plays
    AudioSource* s = talk->gameObject()->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->minDistance, 50);
    EXPECT_FLOAT_EQ(s->maxDistance, 150);
    EXPECT_EQ(s->rolloffMode, plat::AudioRolloffMode::Linear);
    EXPECT_FALSE(s->isPlaying());

    talk->audioClip = {Clip("v1"), Clip("v2")};
    talk->PlaySound();
    ASSERT_TRUE(s->isPlaying());
    // The pick is random, so either clip is accepted.
    EXPECT_TRUE(s->clip()->name == "v1" || s->clip()->name == "v2");
}

// A talking object set up in a template brings its voice clips with it; a clip that loads
// nothing is named in the log and left out.
TEST_F(AudioManagerTest, RandomTalkTakesItsClipsFromItsTemplate) {
    // The template names RandomTalk by type, so this registry needs it besides the platform
    // components.
    plat::ComponentRegistry registry;
    plat::RegisterPlatformComponents(registry);
    registry.Register<RandomTalk>();
    plat::TemplateCache cache(
        [](const std::string&) -> std::optional<std::string> {
            return R"({"format": 1, "root": {"name": "Npc", "components": [
                {"type": "RandomTalk", "audioClip": ["music/LoginTalk/v1", "music/missing", "music/LoginTalk/v1"]}]}})";
        },
        registry);
    testsupport::LogCapture log;
    plat::GameObject* npc = cache.Instantiate(runtime(), "UI/Npc");
    ASSERT_NE(npc, nullptr) << log.Lines().size();
    auto* talk = npc->GetComponent<RandomTalk>();
    ASSERT_NE(talk, nullptr);
    talk->PlaySound();
    EXPECT_TRUE(log.Contains("RandomTalk Npc: clip not found music/missing"));
    // The missing clip is left out, but the repeated one stays twice, so duplicates are not
    // merged. Both remaining entries share one path, which makes the random pick below
    // predictable.
    ASSERT_EQ(talk->audioClip.size(), 2u);
    AudioSource* s = npc->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip()->path, "music/LoginTalk/v1");
}

} // namespace
