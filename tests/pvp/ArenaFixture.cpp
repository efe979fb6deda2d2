/*
 * Builds the shared ground for arena tests: registered components, hand-made models and tables, a
 * recording sound backend, stubs for other screens and a connected session. Tests usually add
 * tiers, open the screen with OpenArena, click, and then read what was sent, played or opened.
 * Messages come from the Arena and Role builders, whose defaults agree with the state set up in
 * the constructor. Some of the state touched is static and outlives a test, so the constructor
 * clears the sound records and the destructor resets the rest.
 */
#include "ArenaFixture.h"

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "hub/HubReads.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJjcPool.h"
#include "support/RegisterFeatures.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/panels/args/RankingArgs.h"

namespace {
// Handed to the base fixture as a plain function, so it cannot use anything from the fixture
// object.
void RegisterArenaScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::shop());
    testsupport::RegisterFeatures(ClientLayer::pvp());
}
} // namespace

ArenaTest::ArenaTest() : PanelSceneTest({.registerFeature = &RegisterArenaScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.jjcModel = pool.factories.jjcModel();
    pool.activeXueJingModel = pool.factories.activeXueJingModel();
    tables.staticJjcPool = std::make_unique<StaticJjcPool>();
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    // 10001 is the id in Role's record, and 11 and 12 are the default heroes of an opponent. Id 11
    // gets "icon11" and "hero11".
    for (int id : {10001, 11, 12, 13}) {
        StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
        r.templeteId = id;
        r.icon = "icon" + std::to_string(id);
        r.shortName = "hero" + std::to_string(id);
    }
    // The same points and challenges that Role() carries, so an unedited role message leaves both
    // as they are.
    role().jjJifen = 1000;
    role().jjcTime = 5;
    role().rmb = 100;

    // The backend is shared by all tests of the process, so the sounds of an earlier test are
    // dropped first.
    Audio().ClearRecords();
    // Installed before the audio source is created, so this source has no chance to play on
    // another backend.
    plat::AudioBackend::Install(&Audio());
    sound = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", sound)->AddComponent<plat::AudioSource>();
    AudioManager* manager = sound->AddComponent<AudioManager>();
    manager->yinxiaoSource = {channel};
    // The manager gets silent clips under these four names; a test that expects another sound has
    // to add its clip.
    for (const char* name : {"18_Challenge", "19_BuyTimeSuccess", "33_VictoryAndSettlement", "35_RankUpgrade"})
        manager->clips.push_back(plat::AudioClip::Silent(name, 1.0f));

    // The screens of other features, keeping what they are opened with.
    for (int id : {1011, 365, 186, 364, 2002}) ArgsStub(id);
    // Comes last, when the models, tables and stubs are in place.
    ConnectSession();
}

ArenaTest::~ArenaTest() {
    // These three are static and would carry over into the next test.
    JjcBuyReport::Clear();
    PVPPanel::lastJiFen = 0;
    HubReads::Get() = HubReads();
}

// Reward strings in the order the recorded screens were opened; the two functions below read their
// stubs in the same way.
std::vector<std::string> ArenaTest::BoxShown() const {
    std::vector<std::string> out;
    for (const BoxInfoArgs& a : StubRecords<BoxInfoArgs>(PANEL_ID::BoxInfoPanel)) out.push_back(a.drops);
    return out;
}

std::vector<int> ArenaTest::BuZhenStarted() const {
    std::vector<int> out;
    for (const BuZhenArgs& a : StubRecords<BuZhenArgs>(PANEL_ID::BuZhenPanel2)) out.push_back(a.sysId);
    return out;
}

std::vector<int> ArenaTest::RanksShown() const {
    std::vector<int> out;
    for (const RankingArgs& a : StubRecords<RankingArgs>(PANEL_ID::RankingPanel)) out.push_back(a.rankId);
    return out;
}

JjcModel& ArenaTest::arena() { return *game().dataPool->jjcModel; }
RoleVo& ArenaTest::role() { return game().dataPool->roleVo; }

// Appends a tier row and returns it in place, so a test can set further fields. The icon follows
// the level: level 3 gives "dw_3".
StaticJjcVo& ArenaTest::AddTier(int32_t start, int32_t end, int32_t level, const std::string& name, const std::string& rc,
                                const std::string& sj) {
    StaticJjcVo& r = tables.staticJjcPool->datapool.emplace_back();
    r.startJiFen = start;
    r.endJiFen = end;
    r.duanweiLevel = level;
    r.duanwei = name;
    r.rcReward = rc;
    r.sjReward = sj;
    r.icon = "dw_" + std::to_string(level);
    return r;
}

// The name is built from the id, so "r1" is shown as "对手r1". The points and the heroes are what
// differ between tests.
nlohmann::json ArenaTest::Opponent(const std::string& id, int32_t jifen, const nlohmann::json& heroIds) {
    return {{"templateId", 11}, {"roleId", id}, {"roleName", "对手" + id}, {"level", 30}, {"jjJifen", jifen},
            {"zhanli", 5000}, {"heroIds", heroIds}};
}

nlohmann::json ArenaTest::Arena(const nlohmann::json& edit) {
    // Built apart from the others because it carries one more key, zhuanshen.
    nlohmann::json third = Opponent("r3", 1200);
    third["zhuanshen"] = 2;
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_JJC_DATA},
                        {"roleList", {Opponent("r1", 1010), Opponent("r2", 990), third}},
                        {"winTime", 8},
                        {"jjcReward", ""},
                        {"todayReward", false},
                        {"todayAttackTimes", 0},
                        {"winIds", {"r2"}},
                        {"lastFlashTime", 0},
                        {"loseTime", 4},
                        {"linkWinTime", 0},
                        {"lastJiFen", 0}};
    // Each key in edit replaces the whole value and nothing is merged inside it: an edited
    // roleList must name all its opponents, while a new key is simply added.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

nlohmann::json ArenaTest::Role(const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_ROLE_INFO}, {"a", 1}, {"b", "10001"}, {"c", "勇者"}, {"e", 120}, {"f", 100}, {"g", 10000},
                        {"h", 10}, {"i", 0}, {"platUserName", "p"}, {"j", 4}, {"k", 1}, {"m", 1000}, {"o", 0},
                        {"jjJifen", 1000}, {"jjcTime", 5}, {"buyJjcTimes", 0}, {"rongyu", 0}, {"youqingdian", 0},
                        {"ronglian", 0}, {"jiban", 0}, {"xuejing", 0}, {"totalRmb", 0}, {"wujingbi", 0},
                        {"tzSuiPian", 0}, {"shenqiSuiPian", 0}, {"yuanzhengBi", 0}, {"t", 0}};
    // Replaces by top-level key as Arena does, so {"jjcTime": 0} changes the challenges alone.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

// The screen has to be open before the message arrives, and the frame after it lets the screen
// take it in. Requests made on the way are dropped, so ArenaSent reports only what the test itself
// causes. Returns null if the screen did not open.
PVPPanel* ArenaTest::OpenArena(const nlohmann::json& msg) {
    PVPPanel* p = Open<PVPPanel>(PANEL_ID::PVPPanel);
    if (!p) return nullptr;
    Receive(msg);
    Frame();
    session().ClearRequests();
    return p;
}

void ArenaTest::Click(plat::GameObject* go) {
    // Calls the object's listener directly rather than through a point on the screen, so nothing
    // lying in front can block the click.
    testsupport::ClickListener(go);
    Frame();
}

std::vector<std::pair<std::string, int>> ArenaTest::ArenaSent() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& r : Sent(7)) out.emplace_back(r["roleId"].get<std::string>(), r["operate"].get<int>());
    // Clears every request, not only the arena's, so a second call in a row gives an empty list
    // and other requests must be read before this.
    session().ClearRequests();
    return out;
}

// Unlike ArenaSent, this clears nothing, so each call returns the full list again.
std::vector<std::string> ArenaTest::Sounds() const {
    std::vector<std::string> out;
    for (const auto& p : Audio().Plays()) out.push_back(p.clip);
    return out;
}

plat::NullAudioBackend& ArenaTest::Audio() {
    // A function-local static is built on first use and lives until the process ends, longer than
    // any fixture's runtime.
    static plat::NullAudioBackend backend;
    return backend;
}
