/*
 * Sets up the scene shared by the battlefield tests and gives them message builders and widget
 * look-ups. The constructor fills the static tables by hand, sets the server clock, runs a first
 * frame and then connects the session, so a test body starts with all of that done. Tests build a
 * run message with Run and Heros, hand it to Receive, and read the outcome through the two models
 * or through scene paths.
 */
#include "BattlefieldFixture.h"

#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticZhanChangBuffPool.h"
#include "startup/config/StaticZhanChangJiFenPool.h"
#include "support/HeroRecords.h"
#include "support/RegisterFeatures.h"

namespace {
void Register() {
    testsupport::RegisterFeatures(
        testsupport::Join({ClientLayer::hero(), ClientLayer::battle(), ClientLayer::pvp()}));
}
} // namespace

BattlefieldTest::BattlefieldTest() : PanelSceneTest({.registerFeature = &Register, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.roleVo.roleName = "玩家";
    tables.staticZhanChangHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticKuangYeZhanChangHeroPool = std::make_unique<StaticHeroPool>();
    for (auto* heroes : {tables.staticZhanChangHeroPool.get(), tables.staticKuangYeZhanChangHeroPool.get()})
        for (int i = 1; i <= 40; ++i) {
            StaticHeroVo& h = heroes->datapool.emplace_back();
            h.templeteId = 10000 + i;
            h.heroName = "英雄" + std::to_string(i);
            h.icon = "hero_" + std::to_string(10000 + i);
            h.type = 1 + i % 3;
        }
    // These rows repeat the ids, names and type formula of the two mode pools, so a hero agrees
    // wherever it is looked up: i = 1 gives type 2, i = 2 gives 3, i = 3 gives 1.
    for (int i = 1; i <= 40; ++i) testsupport::AddHeroRow(tables, 10000 + i, "英雄" + std::to_string(i)).type = 1 + i % 3;
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    // Only hero 10001 gets such a row, and its skinId 7 has to match the pifuId of the skin row
    // below.
    StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
    jx.heroId = 10001;
    jx.skinId = 7;
    StaticPiFuVo& skin = tables.staticPiFuPool->datapool.emplace_back();
    skin.pifuId = 7;
    skin.heroId = 10001;
    skin.templateId = 10001;
    skin.icon = "skin_10001";
    tables.staticZhanChangBuffPool = std::make_unique<StaticZhanChangBuffPool>();
    tables.staticKuangYeZhanChangBuffPool = std::make_unique<StaticZhanChangBuffPool>();
    auto buff = [](StaticZhanChangBuffPool& p, int32_t id, double value) {
        StaticZhanChangBuffVo& b = p.datapool.emplace_back();
        b.id = id;
        b.atts.push_back({});
        b.atts.back().attLogic = 1;
        b.atts.back().attValue = value;
        b.desc = "增益" + std::to_string(id);
    };
    for (auto* p : {tables.staticZhanChangBuffPool.get(), tables.staticKuangYeZhanChangBuffPool.get()}) {
        buff(*p, 1, 5);
        buff(*p, 2, 0.1);
        buff(*p, 3, 20);
    }
    tables.staticZhanChangJiFenPool = std::make_unique<StaticZhanChangJiFenPool>();
    StaticZhanChangJiFenVo& row = tables.staticZhanChangJiFenPool->datapool.emplace_back();
    row.win = 5;
    row.jifen = 60;
    // The clock is set first, so the first frame and the connection already run at Saturday noon.
    SetNow(kSaturdayNoon);
    Frame(0.0);
    ConnectSession(0.0);
}

// A derived destructor runs before its base's, so the scene root ends while everything the base
// class owns still exists.
BattlefieldTest::~BattlefieldTest() { EndSceneRoot(); }

ZhanChangModel& BattlefieldTest::field() { return *game().dataPool->zhanChangModel; }
KuangYeZhanChangModel& BattlefieldTest::copy() { return *game().dataPool->kuangYeZhanChangModel; }

nlohmann::json BattlefieldTest::Heros(int n, int awake) {
    nlohmann::json list = nlohmann::json::array();
    // Heros(2, 1) gives 10001 with "b" true and 10002 with "b" false. Ids stay within the table
    // rows up to n = 40.
    for (int i = 0; i < n; ++i) list.push_back({{"a", 10001 + i}, {"b", i < awake}});
    return list;
}

nlohmann::json BattlefieldTest::Run(const nlohmann::json& keys, bool copy) {
    nlohmann::json m = {{"pd", copy ? KuangYeZhanChangModel::kPd : ZhanChangModel::kPd}, {"a", 0}, {"b", 3}, {"c", 0}, {"d", 0},
                        {"l", nlohmann::json::array()}, {"m", nlohmann::json::array()}, {"e", 0},
                        {"f", nlohmann::json::array()}, {"g", nlohmann::json::array()}, {"h", nlohmann::json::array()},
                        {"i", 0}, {"j", 0}, {"k", 0}, {"heros", nlohmann::json::array()},
                        {"enemyRole", nlohmann::json::object()}};
    if (copy) {
        m["p"] = 1;
        m["q"] = kSaturdayNoon - kDay;
        m["r"] = kSaturdayNoon + kDay;
        m["s"] = 0;
    }
    // Replacement comes last so that the caller's keys win over the defaults. A key is replaced
    // whole, not merged, and one without a default, such as "o" or "hadRewards", is added.
    for (const auto& [k, v] : keys.items()) m[k] = v;
    return m;
}

void BattlefieldTest::SetNow(int64_t ms) { game().dataPool->SetServerTime(ms); }

std::string BattlefieldTest::Text(const std::string& path) {
    const plat::UILabel* l = Find<plat::UILabel>(path);
    // A missing label yields a text naming its path, so a failed comparison shows which path was
    // wrong.
    return l ? l->text() : std::string("<no label at " + path + ">");
}

bool BattlefieldTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    return go && go->activeInHierarchy();
}

void BattlefieldTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // The ASSERT leaves only this helper; the calling test records the failure and carries on with
    // its next line.
    ASSERT_NE(go, nullptr) << path;
    testsupport::ClickListener(go);
    Frame();
}
