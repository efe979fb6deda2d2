#include "GuideFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/role/CreateRolePanel.h"
#include "campaign/guide/GuideManager.h"
#include "campaign/guide/SiGePanel.h"
#include "campaign/guide/TipGuidePanel.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/AudioManager.h"
#include "core/Opcodes.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGuidePool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/args/JuQingDialogArgs.h"

namespace {

class TutorialTest : public GuideFixture {
protected:
    TutorialTest() {
        // The comic's skeleton as the host loads it.
        const char* path = "Anim/SiGe/manhua.skel.json";
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path);
        std::stringstream text;
        text << in.rdbuf();
        comic = plat::SkeletonData::Parse(text.str(), 1, path);
        plat::NamedAssets<plat::SkeletonData>::Put(path, comic);
        Hero(1, "甲");
        Rows(tables.staticOpenSystemPool, {"-1,,1|开场第一句#1|开场第二句", "216,世界首领开启,1|首领来了"});
        Rows(tables.staticGuidePool, {"5,0|0,6,btnAttack,2,点击挑战首领,,0,0,0,0", "6,0|0,6,btnHero,1,看看英雄,,0,0,0,0",
                                      "7,0|0,8,btnUp,2,升级英雄,,0,0,0,0"});
        EventCenter::instance->AddListener(GameEventTypeDefine::GuideEvent,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++guideEvents; }));
    }
    ~TutorialTest() override {
        plat::NamedAssets<plat::SkeletonData>::Clear();
        EventCenter::instance->RemoveListener(GameEventTypeDefine::GuideEvent, CallBackFunctionWithObject::Keyed(this, 1, {}));
        GuideManager::guideOpen = true;
    }
    int& Step() { return game().dataPool->roleVo.guideId; }
    std::vector<int> Reported() {
        std::vector<int> out;
        for (auto& j : Sent(33)) out.push_back(j["guideId"].get<int>());
        return out;
    }
    int guideEvents = 0;
    std::shared_ptr<plat::SkeletonData> comic; // the assets table holds it only while it lives
};

} // namespace

// The comic closes by itself after 15.3 s (or earlier through the background once the mask was
// pressed); either way step 0 is reported and the step becomes 2, with no step 1 in between.
TEST_F(TutorialTest, ComicClosesIntoStepTwoEitherWay) {
    for (bool early : {false, true}) {
        Step() = 0;
        session().ClearRequests();
        guideEvents = 0;
        GuideManager::tipGuide = false;
        auto* comic = ui->Create(PANEL_ID::SiGePanel)->GetComponent<SiGePanel>();
        Advance(0.2);
        EXPECT_TRUE(comic->anim1->gameObject()->activeSelf());
        if (early) {
            comic->BtnClick(comic->btnMask.Get());
            ASSERT_TRUE(comic->btnCloseBg->activeSelf());
            comic->ClickCloseBg(comic->btnCloseBg.Get());
            Frames(2);
        } else {
            Advance(15.0);
            EXPECT_NE(Panel(PANEL_ID::SiGePanel), nullptr);
            Advance(0.2);
        }
        EXPECT_EQ(Panel(PANEL_ID::SiGePanel), nullptr);
        EXPECT_EQ(Reported(), std::vector<int>{0});
        EXPECT_EQ(Step(), 2);
        EXPECT_EQ(guideEvents, 1);
        EXPECT_TRUE(GuideManager::tipGuide);
    }
}

// The comic's named animation events show their subtitles; other names leave it as it was.
TEST_F(TutorialTest, ComicEventsShowSubtitles) {
    auto* comic = ui->Create(PANEL_ID::SiGePanel)->GetComponent<SiGePanel>();
    Advance(0.2);
    EXPECT_EQ(comic->txtSub->text(), "");
    Advance(0.5); // "woqu01" at 0.5 s into the comic
    EXPECT_EQ(comic->txtSub->text(), "我去……这……是哪？");
    plat::TrackEntry* entry = comic->anim1->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    auto event = [](const char* name) {
        plat::EventData e;
        e.name = name;
        return e;
    };
    comic->State_Event(*entry, event("unknown"));
    EXPECT_EQ(comic->txtSub->text(), "我去……这……是哪？");
    comic->State_Event(*entry, event("996"));
    EXPECT_EQ(comic->txtSub->text(), "996是每个人的福报！福报！！  ");
}

// Closing the opening story always leaves step 3 and reports the step it had: 2 in the opening
// sequence, 5 when reaching step 5 replayed it. The story sends no announcement.
TEST_F(TutorialTest, OpeningStoryClosesIntoStepThree) {
    Step() = 2;
    // As the main screen's intro step opens it.
    ui->Create(PANEL_ID::JuQingDialogPanel, JuQingDialogArgs{tables.staticOpenSystemPool->GetStaticDataVo(JuQingDialogArgs::kOpeningStory)});
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->staticVo->systemId, -1);
    ui->Destroy(PANEL_ID::JuQingDialogPanel);
    Frames(2);
    EXPECT_EQ(Reported(), std::vector<int>{2});
    EXPECT_EQ(Step(), 3);

    // Step 4 to 5 replays it; the role has a name, so no naming panel.
    session().ClearRequests();
    Step() = 4;
    GuideManager::GoNextGuide();
    EXPECT_EQ(Step(), 5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Panel(PANEL_ID::CreateRolePanel), nullptr);
    ui->Destroy(PANEL_ID::JuQingDialogPanel);
    Frames(2);
    EXPECT_EQ(Reported(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(Sent(246).empty());
}

// An unnamed role reaching step 5 also gets the naming panel.
TEST_F(TutorialTest, StepFiveOpensNamingForAnUnnamedRole) {
    game().dataPool->roleVo.roleName = game().dataPool->roleVo.roleId;
    Step() = 4;
    GuideManager::GoNextGuide();
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_NE(Panel(PANEL_ID::CreateRolePanel), nullptr);
}

// Naming the role closes the naming panel: step 3 is reported, the step becomes 4 and the guide
// voice asks for the boss fight.
TEST_F(TutorialTest, NamingTheRoleMovesToStepFourWithItsVoice) {
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::NamedAssets<plat::AudioClip>::SetLoader(
        [](const std::string& path) { return plat::AudioClip::Silent(path, 3.0f); });
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    audio->AddComponent<AudioManager>()->yinxiaoSource = {channel};
    Step() = 3;
    auto* naming = ui->Create(PANEL_ID::CreateRolePanel)->GetComponent<CreateRolePanel>();
    const nlohmann::json answer = {{"pd", Opcodes::RESPONSE_CREATE_ROLE}, {"ok", true}};
    naming->CreateRole(EventParam(&answer));
    Frames(60);
    EXPECT_EQ(Panel(PANEL_ID::CreateRolePanel), nullptr);
    EXPECT_EQ(Reported(), std::vector<int>{3});
    EXPECT_EQ(Step(), 4);
    ASSERT_EQ(backend.Plays().size(), 1u);
    EXPECT_NE(backend.Plays()[0].clip.find("dianjitiaozhanboss"), std::string::npos) << backend.Plays()[0].clip;
    runtime().Destroy(audio);
    Frame();
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();
}

// A button press advances only the step that asks for exactly that press.
TEST_F(TutorialTest, ClickGuideBtnCases) {
    struct Case {
        int step;
        const char* btn;
        int system;
        int after;
    };
    const Case cases[] = {
        {5, "btnAttack", 6, 6},  // the asked press
        {5, "btnattack", 6, 5},  // case counts
        {5, "btnHero", 6, 5},    // another button
        {5, "btnAttack", 8, 5},  // another system
        {6, "btnHero", 6, 6},    // the step is a tip, not a press
        {9, "btnAttack", 6, 9},  // no row for the step
    };
    for (const Case& c : cases) {
        Step() = c.step;
        GuideManager::ClickGuideBtn(c.btn, c.system);
        EXPECT_EQ(Step(), c.after) << c.btn << " " << c.system << " at " << c.step;
    }
    Step() = 6;
    ASSERT_NE(GuideManager::HadGuide(6), nullptr);
    EXPECT_EQ(GuideManager::HadGuide(8), nullptr);
}

TEST_F(TutorialTest, ClosedTutorialSendsNothing) {
    GuideManager::guideOpen = false;
    Step() = 5;
    GuideManager::GoNextGuide();
    GuideManager::ClickGuideBtn("btnAttack", 6);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(guideEvents, 0);
}

// The step text gains one character every 4 fixed steps; its next button works only once the
// text is whole and only while its row is the current step.
TEST_F(TutorialTest, StepTextTypesAndAdvancesOnlyWhenDone) {
    Step() = 6;
    auto* panel = ui->Create(PANEL_ID::TipGuidePanel)->GetComponent<TipGuidePanel>();
    panel->Create(*tables.staticGuidePool->GetStaticDataVo(6));
    for (int i = 0; i < 4; ++i) panel->PlayWord();
    EXPECT_EQ(panel->txtDesc->text(), "");
    for (int i = 0; i < 4; ++i) panel->PlayWord();
    EXPECT_EQ(panel->txtDesc->text(), "看");
    panel->BtnClick(panel->btnNext.Get()); // still typing
    EXPECT_EQ(Step(), 6);
    for (int i = 0; i < 40 && panel->ifUpdate; ++i) panel->PlayWord();
    EXPECT_EQ(panel->txtDesc->text(), "看看英雄");
    Step() = 7; // the row is no longer the step
    panel->BtnClick(panel->btnNext.Get());
    EXPECT_EQ(Step(), 7);
    Step() = 6;
    panel->BtnClick(panel->btnNext.Get());
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(Reported(), std::vector<int>{6});
}
