/*
 * Plays the start scene's talking hero against a three-row table held in memory, a null audio
 * backend and a small object tree built by hand. The fixture wires the component's fields; a test
 * then stores a loginTalkIndex, calls Init to pick the row from it, and starts a line with a tap
 * or an event. The index has to be stored before Init, which reads it and writes the next one
 * back. From there the tests step frames or seconds and watch talking, nowTalk and the bubble.
 */
#include "BootFixture.h"

#include "boot/start/LoginTalkComponent.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/localStorage.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticLoginTalkPool.h"

namespace {

// Rows: id 5 (one voiced line), id 0 (three lines, the first of 10 characters), id 7 (mirrored).
const char* kTable =
    "id,name,icon,audios,talks,talkMirror\r\n"
    "5,A,lt_chenfeng,v1,早上好,FALSE\r\n"
    "0,B,lt_chenfeng,,一二三四五六七八九十#line1#line2,FALSE\r\n"
    "7,C,lt_yege,,x,TRUE\r\n";

class LoginTalkTest : public BootTest {
protected:
    LoginTalkTest()
        : pool([](const std::string& path) -> std::optional<std::string> {
              // Just this one table has text; a request for another path gets nullopt.
              if (path == "Config/LoginTalk") return std::string(kTable);
              return std::nullopt;
          }) {
        plat::AudioBackend::Install(&backend);
        plat::NamedAssets<plat::AudioClip>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::AudioClip> {
            // The voiced line's test rests on this length: 1.5 s of silence, so the line must
            // still be up at 1.45 s and over at 1.55 s.
            return path == "music/LoginTalk/v1" ? plat::AudioClip::Silent(path, 1.5f) : nullptr;
        });
        pool.InitFirtTable();
        plat::GameObject* audio = runtime().Create("Audio");
        auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
        audioManager = audio->AddComponent<AudioManager>();
        audioManager->yinyueSource = runtime().Create("yinyue", audio)->AddComponent<plat::AudioSource>();
        audioManager->yinxiaoSource = {channel};

        plat::GameObject* root = runtime().Create("groupHero", login_->center.Get());
        plat::GameObject* ts = runtime().Create("tsHero", root);
        // The bubble's expected height starts from this -300, so moving the hero here moves that
        // number too.
        ts->SetLocalPosition({0, -300, 0});
        plat::GameObject* btn = runtime().Create("btnHero", root);
        btn->SetLayer(20);
        btn->AddComponent<plat::BoxCollider>()->size = {300, 300, 0};
        plat::GameObject* group = runtime().Create("groupDesc", root);
        auto* tween = group->AddComponent<plat::TweenScale>();
        tween->from = {0, 0, 1};
        tween->duration = 0.2f;
        talk = root->AddComponent<LoginTalkComponent>();
        talk->tsHero = ts;
        talk->btnHero = btn;
        talk->groupDesc = tween;
        talk->txtDesc = runtime().Create("txtDesc", group)->AddComponent<plat::UILabel>();
        Frame();
    }
    ~LoginTalkTest() override {
        plat::NamedAssets<plat::AudioClip>::Clear();
        // The backend is a member and dies right after this body, so the installed pointer to it
        // has to be withdrawn first.
        plat::AudioBackend::Install(nullptr);
    }
    std::string Shown() const { return talk->txtDesc->text(); }
    // Taps until the line is over; returns the line.
    std::string SayOne() {
        talk->BtnClick(talk->btnHero.Get());
        // Read before a frame passes: the tap itself has already chosen the text.
        const std::string line = talk->nowStr;
        // The cap keeps a line that never ends from hanging the run. The longest line of the table
        // needs 281 frames, far below 2000.
        for (int i = 0; i < 2000 && talk->talking; ++i) Frame();
        return line;
    }

    plat::NullAudioBackend backend;
    StaticDataPool pool;
    AudioManager* audioManager = nullptr;
    LoginTalkComponent* talk = nullptr;
};

} // namespace

TEST_F(LoginTalkTest, EachStartShowsTheNextRowAndWrapsAtTheRowCount) {
    struct Case {
        const char* stored;
        int id;
        const char* next;
    };
    // The stored number is a position in the file, not an id: position 0 is the row with id 5.
    // Nothing stored counts as 0. "3" equals the row count and starts again at 0, leaving "1"
    // behind. "9" is past the count and is not wrapped: it gives the row with id 0 and counts on
    // to "10".
    const Case cases[] = {{"", 5, "1"}, {"1", 0, "2"}, {"2", 7, "3"}, {"3", 5, "1"}, {"9", 0, "10"}};
    for (const Case& c : cases) {
        localStorage::setItem("loginTalkIndex", c.stored);
        talk->Init();
        ASSERT_TRUE(talk->staticVo) << c.stored;
        EXPECT_EQ(talk->staticVo->id, c.id) << c.stored;
        EXPECT_EQ(localStorage::getItem("loginTalkIndex"), c.next) << c.stored;
    }
}

TEST_F(LoginTalkTest, StartsAtARandomLineThenGoesRoundInOrder) {
    localStorage::setItem("loginTalkIndex", "1");
    talk->Init();
    EXPECT_GE(talk->nowTalk, 0);
    EXPECT_LT(talk->nowTalk, 3);
    // Init picks the start at random, so the order can be checked only from a fixed place. nowTalk
    // is the line the next tap says: 2 gives line2, then it wraps to 0.
    talk->nowTalk = 2;
    std::vector<std::string> said;
    for (int i = 0; i < 4; ++i) said.push_back(SayOne());
    EXPECT_EQ(said, (std::vector<std::string>{"line2", "一二三四五六七八九十", "line1", "line2"}));
}

TEST_F(LoginTalkTest, TypewriterLineWithoutVoiceLasts4FramesAPerCharacterPlus240) {
    localStorage::setItem("loginTalkIndex", "1");
    talk->Init();
    talk->nowTalk = 0;
    talk->BtnClick(talk->btnHero.Get());
    for (int i = 0; i < 9; ++i) Frame();
    // One character every 4 frames: 9 / 4 gives 2 whole characters.
    EXPECT_EQ(Shown(), "一二");
    // Taps while the line is up change nothing.
    talk->BtnClick(talk->btnHero.Get());
    // The first tap already moved nowTalk from 0 to 1; a second one that counted would make it 2.
    EXPECT_EQ(talk->nowTalk, 1);
    // Brings the total to 280 frames, 4 x 10 characters + 240. The line is still up then and ends
    // in frame 281.
    for (int i = 9; i < 280; ++i) Frame();
    EXPECT_EQ(Shown(), "一二三四五六七八九十");
    EXPECT_TRUE(talk->talking);
    Frame();
    EXPECT_FALSE(talk->talking);
    EXPECT_TRUE(talk->clickable);
    EXPECT_FALSE(talk->groupDesc->playingForward());
}

TEST_F(LoginTalkTest, VoicedLineEndsWithItsClipOrByTheTimerWhenSoundIsOff) {
    localStorage::setItem("loginTalkIndex", "0");
    talk->Init();
    talk->BtnClick(talk->btnHero.Get());
    EXPECT_TRUE(talk->audioPlaying);
    Advance(1.45);
    EXPECT_TRUE(talk->talking);
    // Now 1.55 s in. The timer alone would keep these three characters up for 4.2 s, so it is the
    // clip that ended the line.
    Advance(0.1);
    EXPECT_FALSE(talk->talking);

    // Sound off: the voice is not heard, its timer runs (4 x 3 + 240) / 60 = 4.2 s.
    DataPool::instance->configVo.yinxiao = "close";
    talk->BtnClick(talk->btnHero.Get());
    Advance(4.15);
    EXPECT_TRUE(talk->talking);
    Advance(0.1);
    EXPECT_FALSE(talk->talking);
}

TEST_F(LoginTalkTest, NoticeClosingStartsTheFirstLineOnlyWhenNoneWasTapped) {
    localStorage::setItem("loginTalkIndex", "1");
    talk->Init();
    EventCenter::instance->CallEvent(GameEventTypeDefine::LoginTalkFirst, {});
    EXPECT_TRUE(talk->talking);
    // Whichever of the three lines was drawn, 400 frames outlast it. It must be over, or the
    // second event would find talking still true.
    for (int i = 0; i < 400 && talk->talking; ++i) Frame();
    const int next = talk->nowTalk;
    EventCenter::instance->CallEvent(GameEventTypeDefine::LoginTalkFirst, {});
    EXPECT_FALSE(talk->talking);
    EXPECT_EQ(talk->nowTalk, next);
}

TEST_F(LoginTalkTest, BubbleSitsOnTheHerosTalkBoneAndMirrorsWithItsRow) {
    localStorage::setItem("loginTalkIndex", "2");
    talk->Init();
    ASSERT_TRUE(talk->anim);
    EXPECT_EQ(talk->anim->GetCurrent(0)->animationName, "animation");
    Frame();
    // The bone "talk" of lt_yege stands at (0.3, 3.9): 110 units of the screen per skeleton unit.
    const plat::Vec3 p = talk->groupDesc->gameObject()->localPosition();
    // Bone x 0.3 x 110 = 33, negative because this row is mirrored. The height is the hero's -300
    // plus 3.9 x 110 = 429.
    EXPECT_NEAR(p.x, -33, 0.01);
    EXPECT_NEAR(p.y, -300 + 429, 0.01);
    EXPECT_EQ(talk->groupDesc->to, plat::Vec3(-1, 1, 1));
    // The label is flipped a second time inside the flipped bubble: -1 x -1 = 1, so the text still
    // reads left to right.
    EXPECT_EQ(talk->txtDesc->gameObject()->localScale(), plat::Vec3(-1, 1, 1));
    EXPECT_EQ(talk->txtDesc->gameObject()->localPosition(), plat::Vec3(275, 117, 1));
}
