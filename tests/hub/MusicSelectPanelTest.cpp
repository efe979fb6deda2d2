#include "SettingsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/localStorage.h"
#include "hub/settings/MusicSelectBar.h"
#include "hub/settings/MusicSelectPanel.h"
#include "hub/settings/SetPanel.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "startup/config/StaticMusicPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

// Outlives the scene, whose sources still tell it of their stops when they are destroyed.
struct SilentBackend {
    plat::NullAudioBackend backend;
};

// The settings panel with the audio manager of the start scene and a music table of four rows,
// one of them not in the play list and one whose clip does not load.
class MusicPickerTest : protected SilentBackend, public SettingsTest {
protected:
    MusicPickerTest() {
        plat::AudioBackend::Install(&backend);
        plat::NamedAssets<plat::AudioClip>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::AudioClip> {
            if (path.find("missing") != std::string::npos) return nullptr;
            return plat::AudioClip::Silent(path, 30.0f);
        });
        tables.staticMusicPool = std::make_unique<StaticMusicPool>();
        tables.staticMusicPool->AddData({"id,name,path,inPlayList", "3,甲,t3,1", "4,乙,t4,0", "5,丙,missing5,1", "8,丁,t8,1"});
        AudioManager::playListSource = [this] {
            std::vector<AudioManager::Track> tracks;
            for (const StaticMusicVo* vo : tables.staticMusicPool->GetPlayList()) tracks.push_back({vo->id, vo->name, vo->path});
            return tracks;
        };
        plat::GameObject* obj = runtime().Create("Audio");
        music = runtime().Create("yinyue", obj)->AddComponent<plat::AudioSource>();
        audio = obj->AddComponent<AudioManager>();
        audio->yinyueSource = music;
        Step();
        audio->InitYinYue(); // nothing stored: id 0, which the table does not have
    }
    ~MusicPickerTest() override {
        AudioManager::playListSource = nullptr;
        plat::NamedAssets<plat::AudioClip>::Clear();
        plat::AudioBackend::Install(nullptr);
    }

    // The settings panel, then its music button.
    MusicSelectPanel* OpenPicker() {
        if (!settings) settings = Open<SetPanel>(PANEL_ID::SetPanel);
        if (!settings) return nullptr;
        Click(settings->btnMusic.Get());
        Step();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::MusicSelectPanel);
        return go ? go->GetComponent<MusicSelectPanel>() : nullptr;
    }
    // Each bar's name, with "*" when it carries the mark.
    static std::vector<std::string> Bars(MusicSelectPanel& picker) {
        std::vector<std::string> out;
        for (int i = 0; i < int(picker.scrollView->datas.size()); ++i) {
            const auto* bar = dynamic_cast<MusicSelectBar*>(picker.scrollView->GetBar(i));
            if (!bar) {
                out.push_back("(no bar)");
                continue;
            }
            out.push_back(bar->txtName->text() + (bar->objSelect->activeSelf() ? "*" : ""));
        }
        return out;
    }
    bool Tap(int index) {
        const bool hit = driver.Click("UIRoot/Center/MusicSelectPanel/tsContainer/scrollView/Anchor/" +
                                      std::to_string(index) + ": MusicSelectBar");
        Step();
        return hit;
    }
    int Count(int id) const { return int(std::count(ui->closed.begin(), ui->closed.end(), id)); }

    plat::AudioSource* music = nullptr;
    AudioManager* audio = nullptr;
    SetPanel* settings = nullptr;
};

} // namespace

TEST_F(MusicPickerTest, ListsThePlayListBelowTheButtonWithNothingMarkedWhileSilent) {
    MusicSelectPanel* picker = OpenPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(Bars(*picker), (std::vector<std::string>{"甲", "丙", "丁"}));
    const plat::Vec3 button = settings->btnMusic->localPosition();
    const plat::Vec3 at = picker->tsContainer->localPosition();
    EXPECT_EQ(at.y, button.y + 18);
    EXPECT_EQ(at.x, 130); // the container's own
}

TEST_F(MusicPickerTest, APickPlaysClosesStoresAndTheMarkFollows) {
    std::vector<int> changes;
    EventCenter::instance->AddListener(GameEventTypeDefine::ChangeMusic,
                                       CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
                                           changes.push_back(std::any_cast<AudioManager::Track>(p).id);
                                       }));
    ASSERT_TRUE(OpenPicker());
    ASSERT_TRUE(Tap(2));
    EXPECT_FALSE(IsOpen(PANEL_ID::MusicSelectPanel));
    EXPECT_EQ(Count(367), 1);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name, "t8");
    EXPECT_EQ(changes, std::vector<int>{8});
    EXPECT_EQ(localStorage::getItem("backgroundMusic"), "8");
    EXPECT_EQ(settings->txtMusicName->text(), "丁");

    MusicSelectPanel* again = OpenPicker();
    ASSERT_TRUE(again);
    EXPECT_EQ(Bars(*again), (std::vector<std::string>{"甲", "丙", "丁*"}));

    // A track whose clip does not load still lists and is still the choice kept; nothing new
    // plays, so the mark stays where the music is.
    ASSERT_TRUE(Tap(1));
    EXPECT_FALSE(IsOpen(PANEL_ID::MusicSelectPanel));
    EXPECT_EQ(localStorage::getItem("backgroundMusic"), "5");
    EXPECT_EQ(changes, std::vector<int>{8});
    again = OpenPicker();
    ASSERT_TRUE(again);
    EXPECT_EQ(Bars(*again), (std::vector<std::string>{"甲", "丙", "丁*"}));
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ChangeMusic,
                                          CallBackFunctionWithObject::Keyed(this, 1, [](const EventParam&) {}));
}

// A reused bar object loses the mark of the track it showed before.
TEST_F(MusicPickerTest, ABarShowsOnlyItsOwnRowsMark) {
    audio->PlayPlayList(3);
    ASSERT_TRUE(audio->nowPlay);
    plat::GameObject* go = runtime().Create("bar");
    plat::GameObject* mark = runtime().Create("mark", go);
    MusicSelectBar* bar = go->AddComponent<MusicSelectBar>();
    bar->objSelect = mark;
    StaticMusicVo row;
    row.id = 3;
    bar->Create(std::any(MusicSelectBar::Data{row, {}}));
    EXPECT_TRUE(mark->activeSelf());
    row.id = 8;
    bar->Create(std::any(MusicSelectBar::Data{row, {}}));
    EXPECT_FALSE(mark->activeSelf());
    bar->Create(std::any(42)); // not a row: nothing marked, nothing called
    EXPECT_FALSE(mark->activeSelf());
    bar->BtnClick(go);
}
