/*
 * Prepares what the simulated battle tests run on: a few static table rows, a role with diamonds,
 * an audio backend that records plays and a connected session. State and Record build server
 * messages as JSON. OpenScreen feeds one in, opens the panel and forgets the requests made so far,
 * so that MoNiSent then reports what the test itself caused. The audio backend and the panel's
 * static settings outlive a fixture, so the constructor clears the former and the destructor
 * resets the latter.
 */
#include "MoNiZhanFixture.h"

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "hub/HubReads.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticMoNiZhanRewardPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "support/RegisterFeatures.h"

using nlohmann::json;

namespace {
void RegisterMoNiZhanScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    // the social feature for the chat window's strip
    testsupport::RegisterFeatures(
        testsupport::Join({ClientLayer::battle(), ClientLayer::social(), ClientLayer::pvp()}));
}

// The function-local static lives until the process ends, so the pointer handed to Install stays
// valid after a fixture is gone.
plat::NullAudioBackend& Audio() {
    static plat::NullAudioBackend backend;
    return backend;
}
} // namespace

MoNiZhanTest::MoNiZhanTest() : PanelSceneTest({.registerFeature = &RegisterMoNiZhanScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.moNiZhanModel = pool.factories.moNiZhanModel();
    // The chat factory may be unset and is checked, while the factory in the line above is called
    // unconditionally and has to be registered by then.
    if (pool.factories.chatModel) pool.chatModel = pool.factories.chatModel();
    pool.roleVo.rmb = 500;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticEnemyPool = std::make_unique<StaticEnemyPool>();
    // Row k ties enemy 40001 + k to hero 10001 + k: for k = 3, enemy 40004 stands for hero 10004
    // with icon "icon10004" and name "hero3".
    for (int k = 0; k < 6; ++k) {
        StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
        h.templeteId = 10001 + k;
        h.icon = "icon" + std::to_string(10001 + k);
        h.shortName = "hero" + std::to_string(k);
        StaticEnemyVo& e = tables.staticEnemyPool->datapool.emplace_back();
        e.enemyId = 40001 + k;
        e.heroId = 10001 + k;
        e.ifJueXing = k == 0 ? 1 : 0;
    }
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    // The rows join by id: hero 10001 leads to skin 7 here, and the row with pifuId 7 below gives
    // the icon "awakened".
    StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
    jx.heroId = 10001;
    jx.skinId = 7;
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    StaticPiFuVo& skin = tables.staticPiFuPool->datapool.emplace_back();
    skin.pifuId = 7;
    skin.heroId = 10001;
    skin.icon = "awakened";
    tables.staticMoNiZhanRewardPool = std::make_unique<StaticMoNiZhanRewardPool>();
    StaticMoNiZhanRewardVo& r = tables.staticMoNiZhanRewardPool->datapool.emplace_back();
    r.reward1 = "3|0|100";
    r.reward3 = "6|404|1";
    r.reward5 = "8|10002|1";

    // Plays recorded by the previous test would otherwise still show up in Sounds.
    Audio().ClearRecords();
    plat::AudioBackend::Install(&Audio());
    sound = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", sound)->AddComponent<plat::AudioSource>();
    AudioManager* manager = sound->AddComponent<AudioManager>();
    manager->yinxiaoSource = {channel};
    for (const char* name : {"18_Challenge", "19_BuyTimeSuccess", "33_VictoryAndSettlement"})
        manager->clips.push_back(plat::AudioClip::Silent(name, 1.0f));
    for (int id : {1144, 1146, 2003, 2004, 2005, 2009}) StubPanel(id);
    ConnectSession();
}

MoNiZhanTest::~MoNiZhanTest() {
    // These are statics: a stake chosen in one test would otherwise be the preselected one in the
    // next.
    MoNiZhanPanel::lastChoose = 0;
    MoNiZhanPanel::ifShuaXin = true;
    HubReads::Get() = HubReads();
}

MoNiZhanModel& MoNiZhanTest::model() { return *game().dataPool->moNiZhanModel; }

json MoNiZhanTest::State(const json& edit) {
    json m = {{"pd", MoNiZhanModel::kPd},
              {"logs", {{{"a", 1}, {"b", false}, {"c", 1}, {"d", 1}, {"e", 100}},
                        {{"a", 2}, {"b", true}, {"c", 1}, {"d", 2}, {"e", 150}},
                        {{"a", 3}, {"b", false}, {"c", 2}, {"d", 2}, {"e", 50}}}},
              {"a", 0}, {"b", 0}, {"c", 0}, {"d", {40001, 40002, 40003}}, {"e", {40004, 40005, 40006}},
              {"f", 2}, {"g", {1}}, {"h", 2}, {"i", 0}};
    // Each edit replaces a whole top-level value and merges nothing: {"logs", []} leaves no
    // records at all, and {"d", 40001} puts a plain number where the list was.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

json MoNiZhanTest::Record(int battleType, int param, int winCamp) {
    const json side = {{"a", "r"}, {"b", "n"}, {"c", 1}, {"d", 1}};
    // A default json would be null; the rosters have to be empty arrays.
    const json none = json::array();
    return {{"pd", Opcodes::RESPONSE_BATTLE_RESULT}, {"a", battleType}, {"b", param}, {"c", winCamp}, {"d", ""}, {"star", 0}, {"operate", 1},
            {"battleLog", {{"attacker", side}, {"defencer", side}, {"attackers", none}, {"attackerQqs", none},
                           {"attackerHqs", none}, {"defencers", none}, {"defencerQqs", none}, {"defencerHqs", none},
                           {"roundMps", none}}}};
}

MoNiZhanPanel* MoNiZhanTest::OpenScreen(const json& state) {
    // The state goes in before the panel is created, so its first drawing already has data to
    // show.
    Receive(state);
    MoNiZhanPanel* p = Open<MoNiZhanPanel>(PANEL_ID::MoNiZhanPanel);
    session().ClearRequests();
    return p;
}

void MoNiZhanTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

std::vector<std::vector<int>> MoNiZhanTest::MoNiSent() {
    std::vector<std::vector<int>> out;
    // get throws when a field is absent or not a number, so a malformed request fails the test
    // here.
    for (const auto& r : Sent(296)) out.push_back({r["operate"].get<int>(), r["camp"].get<int>(), r["num"].get<int>()});
    session().ClearRequests();
    return out;
}

std::vector<std::string> MoNiZhanTest::Sounds() const {
    std::vector<std::string> out;
    for (const auto& p : Audio().Plays()) out.push_back(p.clip);
    return out;
}

void MoNiZhanTest::ClearSounds() { Audio().ClearRecords(); }

std::string MoNiZhanTest::ConfirmOk() {
    // The marker differs from every expected text, so a dialog that did not open shows up as a
    // readable mismatch.
    if (ui->confirms.empty()) return "<no confirm>";
    // Copied before the press, so the text survives whatever the press does to the list.
    const std::string text = ui->confirms.back().text;
    ui->PressOK();
    Frame();
    return text;
}
