/*
 * Builds the world a campaign test runs in and gives the test short ways to drive it. The
 * constructor fills the config tables, then the player data, then opens the session and sends the
 * line-up in as a server message. From there a test feeds further messages through Push, which
 * hands them as JSON text to the player-data root, steps frames, and looks at the screen or at the
 * requests the client sent. Record and SixASide only build a message, so nothing happens until it
 * is pushed.
 */
#include "CampaignFixture.h"

#include <filesystem>
#include <fstream>

#include "battle/replay/BattlePanel.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "core/FeatureRegistry.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/Random.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGameLevelSaoDangPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "support/HeroRecords.h"
#include "support/RegisterFeatures.h"

using nlohmann::json;

namespace {
// The first line given is the row of column names. The views point into `lines`, which is
// destroyed on return, so they are valid only during the AddData call.
template <class P>
std::unique_ptr<P> Table(std::vector<std::string> lines) {
    auto p = std::make_unique<P>();
    std::vector<std::string_view> views(lines.begin(), lines.end());
    p->AddData(views);
    return p;
}

void RegisterCampaignScene() {
    testsupport::RegisterFeatures(
        testsupport::Join({ClientLayer::hero(), ClientLayer::battle(), ClientLayer::campaign()}));
}
} // namespace

CampaignFixture::CampaignFixture() : PanelSceneTest({.registerFeature = &RegisterCampaignScene, .templatesAsAssets = true}) {
    ui->answerConfirms = false;
    tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
    tables.staticGameLevelPool->tableName = "Config/GameLevel";
    AddLevel("1,1,1,100,10001|1,0|0,0|0,0|0,0|0,0|0,map01,林地-1-1,d,1|0|1,1|0|500#14|0|80,x,null,x,0");
    AddLevel("1,1,4,0,10003|3,0|0,0|0,0|0,0|0,0|0,map01,林地-1-1,d,1|0|1,1|0|600#14|0|90,x,null,x,0");
    // For 57 this adds the rows 57,1,1 and 57,1,2 and 57,1,4, with 荒原-1-57 as the name in each. No
    // row has 3 as its third value.
    for (int lv : {57, 58}) {
        const std::string l = std::to_string(lv);
        AddLevel(l + ",1,1,50,10001|5,10002|5,0|0,0|0,0|0,0|0,map02,荒原-1-" + l + ",d,1|0|1,1|0|5700#14|0|900,x,null,x,0");
        AddLevel(l + ",1,2,30,10002|5,0|0,0|0,0|0,0|0,0|0,map02,荒原-1-" + l + ",d,1|0|1,1|0|5700#14|0|900,x,null,x,0");
        AddLevel(l + ",1,4,0,10003|9,10003|9,10003|9,0|0,0|0,0|0,map02,荒原-1-" + l + ",d,1|0|1,1|0|5700#14|0|900,x,null,x,0");
    }
    // Heroes 10001 to 10003 are the ones that the level rows and the battle records here refer to,
    // so a new id used there needs a row too.
    for (int id : {80000001, 10001, 10002, 10003})
        testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id)).shortName = "英雄" + std::to_string(id);
    tables.staticSkillPool = std::make_unique<StaticSkillPool>();
    tables.staticGameLevelSaoDangPool = Table<StaticGameLevelSaoDangPool>({"time,times,rmb", "1,1,0", "2,1,20", "100,1,500"});
    tables.staticZhuanShenPool = Table<StaticZhuanShenPool>(
        {"id,level,openLevel,taskIds,bossId,lianxuNum,shuxing,speed,exp,desc,startLevel", "1,200,160,1,81000100,3,10,3,150#20,a,1",
         "3,300,170,3,81000101,4,20,4,250#30,b,1"});
    tables.staticTargetRewardPool = Table<StaticTargetRewardPool>({"level,reward", "39,2|1001|1", "40,x|3", "60,3|0|200"});
    tables.staticXinShouJingYanPool = Table<StaticXinShouJingYanPool>({"id,level,reward", "1,10,3|0|100", "2,5,3|0|50", "3,20,3|0|300"});

    DataPool& p = pool();
    p.roleVo.roleId = "10001";
    p.roleVo.roleName = "沙盒勇者";
    p.roleVo.level = 30;
    p.heroModel = MakeOwnedService<HeroModel>();
    // The heroes come from the first message of the sandbox's data file. If the file can't be
    // read, the parse throws and the test fails in its constructor.
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "sandbox/world/game/start/40-hero.json");
    p.heroModel->UpdateHero(json::parse(in)["messages"][0]);
    if (p.uiData) p.uiData->nowBattleSpeed = 1;
    BattlePanel::timeScale = 2;
    // A fixed seed makes draws from the shared generator repeat from run to run.
    plat::Random::Shared().Seed(7);
    Connect();
    session().AcceptOpen();
    Frame();
    // The line-up goes in once the session is open, and the requests are cleared last, so that a
    // test counts only what it caused itself.
    PushLineUp({1, 2, 3, 0, 0, 0});
    session().ClearRequests();
}

CampaignFixture::~CampaignFixture() {
    EndSceneRoot();
    // The time scale is static and outlives the fixture, so a test's own value would otherwise
    // carry over into the next test.
    BattlePanel::timeScale = 2;
}

DataPool& CampaignFixture::pool() { return *game().dataPool; }
FubenModel& CampaignFixture::fuben() { return *pool().fubenModel; }

// AddData gets a header line before the data, so a placeholder stands in for it here.
void CampaignFixture::AddLevel(const std::string& line) {
    std::vector<std::string_view> views = {"header", line};
    tables.staticGameLevelPool->AddData(views);
}

void CampaignFixture::Push(const json& msg) { pool().UpdateModels(msg.dump()); }

// One level fills both openLevel and guajiLevel, so PushFuben(10) sends 10 for each. A test that
// needs them to differ has to push its own message.
void CampaignFixture::PushFuben(int level, int attackTime, int saodang, int64_t last) {
    Push({{"pd", Opcodes::RESPONSE_FUBEN}, {"openLevel", level}, {"killJingYingNum", 0}, {"guajiLevel", level}, {"lastGuaJiTime", last},
          {"saodangNum", saodang}, {"attackTime", attackTime}, {"jianBuff", 5}});
}

void CampaignFixture::PushLineUp(const std::vector<int>& slots) {
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 0}, {"a", "主力"}, {"c", 6}, {"buzhen", slots}, {"arys", json::array()}});
}

// Both sides get the same single hero, 10001. The empty lists are written as json::array() because
// empty braces would become null.
json CampaignFixture::Record(int type, int operate, int win) {
    json heroes = json::array({{{"a", 0}, {"b", 10001}, {"c", 100}, {"boss", false}, {"d", 0}, {"e", 0}, {"f", 100}, {"s", 100}, {"p", 0}}});
    json log = {{"attacker", {{"a", "1"}, {"b", "甲"}, {"c", 10}, {"d", 1}}},
                {"defencer", {{"a", "2"}, {"b", "乙"}, {"c", 11}, {"d", 2}}},
                {"attackers", heroes}, {"attackerQqs", json::array()}, {"attackerHqs", json::array()},
                {"defencers", heroes}, {"defencerQqs", json::array()}, {"defencerHqs", json::array()},
                {"roundMps", json::array()}};
    return {{"pd", Opcodes::RESPONSE_BATTLE_RESULT}, {"a", type}, {"b", 0}, {"c", win}, {"d", ""}, {"star", 0}, {"operate", operate}, {"battleLog", log}};
}

json CampaignFixture::SixASide() {
    json record = Record(1, 1);
    json six = json::array();
    // Ids repeat every three slots: slot 4 gives 10001 + 4 % 3 = 10002.
    for (int slot = 0; slot < 6; ++slot)
        six.push_back({{"a", slot}, {"b", 10001 + slot % 3}, {"c", 100}, {"boss", false}, {"d", 0}, {"e", 0}, {"f", 100}, {"s", 100}, {"p", 0}});
    record["battleLog"]["attackers"] = six;
    record["battleLog"]["defencers"] = six;
    return record;
}

GameLevelPanel* CampaignFixture::OpenScreen() {
    plat::GameObject* go = cache.Instantiate(runtime(), "UI/GameLevelPanel/GameLevelPanel", center);
    Frame();
    // When the template can't be built, the logged errors become test failures that show the
    // cause, and the caller gets null.
    if (!go)
        for (const auto& e : log.Errors()) ADD_FAILURE() << e;
    return go ? go->GetComponent<GameLevelPanel>() : nullptr;
}

// Looks the map up through the screen's static instance, so it gives null while there is no
// screen.
GameLevelMap* CampaignFixture::Map() {
    return GameLevelPanel::instance ? GameLevelPanel::instance->map.Get() : nullptr;
}

// The default 10 seconds allow 600 frames. The frame runs before the check, so even a map that has
// already arrived moves on by one frame. Without a map the result is false at once.
bool CampaignFixture::WalkToArrival(double seconds) {
    GameLevelMap* m = Map();
    for (int i = 0; m && i < int(seconds * 60); ++i) {
        Frame();
        if (m->Arrived()) return true;
    }
    return false;
}

std::vector<json> CampaignFixture::Sent(int pktId, int operate) {
    std::vector<json> out;
    // A negative `operate` takes every request of that id. Otherwise a request without the field
    // reads as -1 and is left out.
    for (const json& r : PanelSceneTest::Sent(pktId))
        if (operate < 0 || r.value("operate", -1) == operate) out.push_back(r);
    return out;
}

void CampaignFixture::Stub(const std::string& path, const std::string& component) {
    // The root is named after the last part of the path, so "UI/A/B" gives "B". A path with no
    // slash is used whole, since npos + 1 wraps to 0.
    const std::string name = path.substr(path.rfind('/') + 1);
    files[path] = R"({"format":1,"root":{"name":")" + name + R"(","components":[{"type":"UIPanel"},{"type":")" + component +
                  R"(","useTween":false}]}})";
}
