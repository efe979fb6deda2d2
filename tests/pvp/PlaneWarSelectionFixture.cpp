/*
 * Sets up the data, sound and stubbed panels for the plane-war selection tests, and gives them
 * short ways to open those panels. The constructor adds hero rows and installs a recording audio
 * backend; State and Record build message data from hero ids that those rows cover. OpenChallenge
 * goes through OpenBoard and a click on the board, while Sounds and BoxShown read back what was
 * recorded. The audio backend is shared by the whole process, so its records are cleared for a new
 * test.
 */
#include "PlaneWarSelectionFixture.h"

#include <algorithm>

#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "battle/record/BattleModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "battle/replay/BattlePanel.h"
#include "core/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/BoxInfoArgs.h"

using nlohmann::json;

namespace {
// The static object outlives the fixtures, so the installed pointer stays valid after a test has
// ended.
plat::NullAudioBackend& Audio() {
    static plat::NullAudioBackend backend;
    return backend;
}
json Ids(int first) {
    json a = json::array();
    for (int s = 0; s < 6; ++s) a.push_back(first + s);
    return a;
}
} // namespace

PlaneWarSelectionTest::PlaneWarSelectionTest() {
    // the challenge replays in the shared battle view
    RegisterBattleFeature(FeaturePhase::Components);
    // Eighteen rows a side cover three teams of six: 20001 to 20006, 20007 to 20012 and 20013 to
    // 20018, and likewise from 30001.
    for (int t = 0; t < 18; ++t) {
        AddRow(20001 + t, 5);
        AddRow(30001 + t, 5);
    }
    Audio().ClearRecords();
    plat::AudioBackend::Install(&Audio());
    sound = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", sound)->AddComponent<plat::AudioSource>();
    AudioManager* manager = sound->AddComponent<AudioManager>();
    manager->yinxiaoSource = {channel};
    manager->clips.push_back(plat::AudioClip::Silent("33_VictoryAndSettlement", 1.0f));
    for (int id : {1164, 1187, 2002}) StubPanel(id);
    ArgsStub(1011);
}

PlaneWarSelectionTest::~PlaneWarSelectionTest() = default;

std::vector<std::string> PlaneWarSelectionTest::BoxShown() const {
    std::vector<std::string> out;
    for (const BoxInfoArgs& a : StubRecords<BoxInfoArgs>(PANEL_ID::BoxInfoPanel)) out.push_back(a.drops);
    return out;
}

json PlaneWarSelectionTest::State(const json& edit, int count) {
    json roles = json::array();
    // the server lists the opponents last first
    for (int i = count - 1; i >= 0; --i) {
        json r = Role("r" + std::to_string(i), {{"a", Ids(30001)}, {"b", Ids(30007)}, {"c", Ids(30013)}, {"m", 30001 + i}});
        for (const char* k : {"g", "h", "i"}) r[k] = {4, 4, 4, 4, 4, 4};
        for (const char* k : {"d", "e", "f"}) r[k] = {1, 1, 1, 1, 1, 1};
        roles.push_back(r);
    }
    json m = Data(16, true, {{"a", Ids(20001)}, {"b", Ids(20007)}, {"c", Ids(20013)}, {"w", roles},
                             {"n", json(std::vector<int>(size_t(count), 0))}, {"m", 20}});
    for (const char* k : {"g", "h", "i"}) m[k] = {3, 3, 3, 3, 3, 3};
    // An edit replaces the whole value of its key, so an edited "w" drops the opponents generated
    // above.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    // scores come in the server's order too: written here in board order
    if (m["n"].is_array()) std::reverse(m["n"].begin(), m["n"].end());
    return m;
}

json PlaneWarSelectionTest::Record(std::vector<int> battles, int jifen) {
    json m = {{"pd", WeiMianZhanModel::kPdBattle}, {"a", 18}, {"b", 1}, {"i", jifen}};
    const char* keys[][2] = {{"c", "d"}, {"e", "f"}, {"g", "h"}};
    // Battle 2 sets "e" to a log and "f" to 1; a battle not listed gets neither key. The numbers
    // must lie in 1 to 3, since b - 1 indexes the table directly.
    for (int b : battles) {
        m[keys[b - 1][0]] = BattleLog();
        m[keys[b - 1][1]] = 1;
    }
    return m;
}

WeiMianZhanXuanBaPanel* PlaneWarSelectionTest::OpenBoard() {
    auto* board = Open<WeiMianZhanXuanBaPanel>(PANEL_ID::WeiMianZhanXuanBaPanel);
    AdvanceTime(1); // the first spring settles
    return board;
}

WeiMianZhanTiaoZhanPanel* PlaneWarSelectionTest::OpenChallenge() {
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    if (!board) return nullptr;
    Click(board->boxTiaoZhan.Get());
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    // Requests sent while the panels opened are dropped, so a test counts from the open challenge
    // onwards.
    session().ClearRequests();
    return go ? go->GetComponent<WeiMianZhanTiaoZhanPanel>() : nullptr;
}

std::vector<std::string> PlaneWarSelectionTest::Sounds() const {
    std::vector<std::string> out;
    for (const auto& p : Audio().Plays()) out.push_back(p.clip);
    return out;
}

void PlaneWarSelectionTest::ClearSounds() { Audio().ClearRecords(); }

void PlaneWarSelectionTest::EndReplay(int round, int winCamp) {
    // Static because args carries its address, which then stays valid after this call returns.
    static BattleModel record;
    record.attacker.roleName = "我";
    record.attacker.templateId = 20001;
    record.defencer.roleName = "他";
    record.defencer.templateId = 30001;
    record.winCamp = winCamp;
    record.attacker.heros.resize(2);
    plat::GameObject* go = ui->Create(PANEL_ID::WeiMianZhanProcessResultPanel);
    BattleResultArgs args;
    args.record = &record;
    args.round = round;
    // The attacker's list alone is resized here, so winCamp 1 passes two heroes and another value
    // passes the defender's untouched list.
    args.role = winCamp == 1 ? record.attacker.heros : record.defencer.heros;
    BattlePanel::resultHooks.fillPanel(PANEL_ID::WeiMianZhanProcessResultPanel, go, "ShowInfo", args);
    BattlePanel::resultHooks.fillPanel(PANEL_ID::WeiMianZhanProcessResultPanel, go, "Create", args);
    Frame();
}
