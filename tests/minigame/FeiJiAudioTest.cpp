/*
 * Checks how the mini-game's audio manager picks tracks, limits simultaneous effects and obeys its
 * switch. The fixture builds the manager on a silent backend with fixed clip lengths, so moving
 * the test clock past a clip's end drives playlist advances and volume restores. Choices persist
 * through localStorage, which tests both seed and read back. Sources, manager fields and the music
 * table are set before the fixture runs its first frame.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "core/AssetSource.h"
#include "core/localStorage.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "startup/config/StaticMusicPool.h"

using plat::AudioClip;
using plat::AudioSource;

namespace {

// Held in a base listed before MiniGameTest, so the backend is constructed first and destroyed
// last, outliving whatever that fixture tears down in its own destructor.
struct Backend {
    plat::NullAudioBackend backend;
};

// The manager with its music source and one effect source. Tracks "t..." last 2 s, effects
// 10 s; a path with "missing" loads nothing. Every load is counted.
class FeiJiAudioTest : protected Backend, public MiniGameTest {
protected:
    FeiJiAudioTest() {
        plat::AudioBackend::Install(&backend);
        // The rfind call with position 0 is a starts-with test: "music/FeiJi/t3" lasts 2 s, while
        // "music/FeiJi/e1" lasts 10 s.
        plat::NamedAssets<AudioClip>::SetLoader([this](const std::string& path) -> std::shared_ptr<AudioClip> {
            ++loads[path];
            if (path.find("missing") != std::string::npos) return nullptr;
            return AudioClip::Silent(path, path.rfind("music/FeiJi/t", 0) == 0 ? 2.0f : 10.0f);
        });
        plat::GameObject* obj = runtime().Create("FeiJiAudio");
        music = runtime().Create("yinyue", obj)->AddComponent<AudioSource>();
        first = runtime().Create("yinxiaoAudioSource1", obj)->AddComponent<AudioSource>();
        audio = obj->AddComponent<FeiJiAudioManager>();
        audio->yinyueSource = music;
        audio->yinxiaoSource = {first};
        tables.staticFeiJiMusicPool = std::make_unique<StaticMusicPool>();
        // Row 4 exists but is kept off the playlist, which therefore runs 3, 5, 9.
        for (int id : {3, 4, 5, 9}) {
            StaticMusicVo& r = tables.staticFeiJiMusicPool->datapool.emplace_back();
            r.id = id;
            r.path = "t" + std::to_string(id);
            r.inPlayList = id != 4;
        }
        Frame();
    }
    // Runs before either base is destroyed, so the backend is uninstalled while it still exists.
    ~FeiJiAudioTest() override {
        plat::AudioBackend::Install(nullptr);
        plat::NamedAssets<AudioClip>::Clear();
    }
    // Returns "-" for silence, so a stopped track can be compared as text like a playing one.
    std::string Playing() const { return music->isPlaying() ? music->clip()->name : "-"; }

    std::map<std::string, int> loads;
    AudioSource* music = nullptr;
    AudioSource* first = nullptr;
    FeiJiAudioManager* audio = nullptr;
};

TEST_F(FeiJiAudioTest, ThePlaylistWalksOnWrapsOrRepeats) {
    EXPECT_EQ(FeiJiAudioManager::instance, audio);
    // Nothing stored: the switch is on and the first playlist row plays (there is no row 0).
    audio->InitYinYue();
    EXPECT_TRUE(audio->open);
    EXPECT_EQ(Playing(), "t3");
    EXPECT_EQ(localStorage::getItem("feijibackgroundMusic"), "3");

    const struct {
        const char* loop;
        std::vector<std::string> heard;
    } cases[] = {{"", {"t9", "t3", "t5"}}, {"true", {"t9", "t9"}}};
    // Both cases start at the last playlist row, 9. With no loop flag the next track wraps to 3
    // and then goes on to 5, skipping 4; with "true" track 9 plays again. Each 2.05 s step passes
    // the end of one 2 s clip without reaching the end of the next.
    for (const auto& c : cases) {
        localStorage::setItem("feijibackgroundMusicLoop", c.loop);
        audio->PlayPlayList(9);
        std::vector<std::string> heard;
        for (size_t i = 0; i < c.heard.size(); ++i) {
            if (i > 0) AdvanceTime(2.05);
            heard.push_back(Playing());
        }
        EXPECT_EQ(heard, c.heard) << "loop '" << c.loop << "'";
    }
    // A track outside the playlist starts nothing and schedules nothing; the stored id stays.
    audio->StopAllYinXiao();
    music->Stop();
    // Stopping the source directly leaves the advance scheduled for track 9 in the timeline. The
    // count must fall after the call, which shows that asking for track 4 also cancels that
    // advance.
    const size_t pending = game().timeLine->PendingCount();
    audio->PlayPlayList(4);
    EXPECT_EQ(Playing(), "-");
    EXPECT_LT(game().timeLine->PendingCount(), pending);
    EXPECT_EQ(localStorage::getItem("feijibackgroundMusic"), "9");
}

// The stored id 7 has no row to resolve to, and there is no first row to fall back on.
TEST_F(FeiJiAudioTest, AnEmptyPlaylistPlaysNothing) {
    tables.staticFeiJiMusicPool->datapool.clear();
    localStorage::setItem("feijibackgroundMusic", "7");
    audio->InitYinYue();
    EXPECT_EQ(Playing(), "-");
    EXPECT_EQ(game().timeLine->PendingCount(), 0u);
}

// Fifteen is the ceiling on effect sources. The first effect uses the source the fixture supplied
// and the other fourteen get new ones. The clock stands still, so the 10 s clips are all
// unfinished when the sixteenth arrives and the oldest source is reused. It then moves to the back
// of the list, which keeps the order from oldest to newest.
TEST_F(FeiJiAudioTest, TheSixteenthEffectCutsTheOldest) {
    std::vector<AudioSource*> started;
    for (int i = 0; i < 15; ++i) started.push_back(audio->PlayYinXiao("", "e" + std::to_string(i)));
    ASSERT_EQ(audio->yinxiaoSource.size(), 15u);
    EXPECT_EQ(started.front(), first);
    EXPECT_NE(runtime().FindByPath("FeiJiAudio/yinxiaoAudioSource15"), nullptr);
    AudioSource* again = audio->PlayYinXiao("", "e15");
    EXPECT_EQ(again, first);
    EXPECT_EQ(audio->yinxiaoSource.size(), 15u);
    EXPECT_EQ(first->clip()->name, "e15");
    EXPECT_EQ(audio->yinxiaoSource.back().Get(), first);
}

TEST_F(FeiJiAudioTest, TheSwitchMutesTheMusicAndGatesEffects) {
    audio->InitYinYue();
    audio->ChangeYinXiao(false);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(localStorage::getItem("feijiyinxiaoopen"), "false");
    EXPECT_EQ(audio->PlayYinXiao("", "zhuangji"), nullptr);
    // A count of 0 shows the refusal comes before any load; count is used because operator[] would
    // insert an entry.
    EXPECT_EQ(loads.count("music/FeiJi/zhuangji"), 0u);
    // Passing false as the last argument lets an effect play even while the switch is off.
    EXPECT_NE(audio->PlayYinXiao("", "anniu", false), nullptr);
    // Back on: "youxiang" twice loads its clip once; a missing clip is logged.
    audio->ChangeYinXiao(true);
    EXPECT_FALSE(music->mute());
    EXPECT_NE(audio->PlayYinXiao("", "youxiang"), nullptr);
    EXPECT_NE(audio->PlayYinXiao("", "youxiang"), nullptr);
    EXPECT_EQ(loads["music/FeiJi/youxiang"], 1);
    EXPECT_EQ(audio->PlayYinXiao("", "missing"), nullptr);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().back(), "音源:missing 不存在");
}

TEST_F(FeiJiAudioTest, LoweredEffectsComeBackAfterTheClip) {
    audio->PlayYinXiao("", "e1");
    ASSERT_NE(audio->PlayYinXiaoAroundLower("", "e2", 0.3f), nullptr);
    // The lowered volume applies to every source in the list, the one playing e2 included.
    for (const auto& s : audio->yinxiaoSource) EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    // Just past the 10 s length of e2, when the volumes return to 1.
    AdvanceTime(10.1);
    for (const auto& s : audio->yinxiaoSource) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

} // namespace
