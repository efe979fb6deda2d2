/*
 * Builds the scene shared by the plane war tests: registered components, a data pool with fresh
 * models, empty hero tables, a known player and a connected session. Tests then fill the tables
 * and owned heroes by hand, move the clock with Now and feed server messages made by the json
 * builders. The builders start from a full message and lay the caller's edits over it, so a test
 * names just the keys it cares about. Click, Text and Active drive and read the resulting screens.
 */
#include "PlaneWarFixture.h"

#include <chrono>
#include <memory>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/RegisterFeatures.h"

namespace {
// Handed to the base class as a function pointer, so it runs without access to the fixture's
// members.
void RegisterPlaneWarScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    testsupport::RegisterFeatures(ClientLayer::pvp());
}
} // namespace

PlaneWarTest::PlaneWarTest()
    : PanelSceneTest({.registerFeature = &RegisterPlaneWarScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.weiMianZhanModel = pool.factories.weiMianZhanModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    pool.heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
    // The hooks read the members at call time, so a test can change guaji or reborn with a screen
    // already open.
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return reborn; };
    pool.roleVo.roleId = "me";
    pool.roleVo.level = 60;
    // Login name and server number show up in the local storage keys that tests spell out, such as
    // "p_3_WeiMianZhanZhenRong_2".
    game().loginName = "p";
    game().serverVo.serverId = 3;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    tables.staticSkillPool = std::make_unique<StaticSkillPool>();
    tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
    Now(Beijing(2024, 3, 16, 12));
    ConnectSession();
}

// HubReads is shared beyond one fixture, so it is put back to its default state for the next test.
PlaneWarTest::~PlaneWarTest() { HubReads::Get() = HubReads(); }

WeiMianZhanModel& PlaneWarTest::model() { return *game().dataPool->weiMianZhanModel; }

// For 2024-03-21 14:00 the local count is 1711029600 s; taking off 8 hours and scaling gives
// 1711000800000 ms.
int64_t PlaneWarTest::Beijing(int y, int mo, int d, int h, int mi, int s) {
    using namespace std::chrono;
    // The variable `day` already hides the chrono type inside its own initializer, hence the full
    // name.
    const sys_days day = year_month_day{year{y}, month{unsigned(mo)}, std::chrono::day{unsigned(d)}};
    const int64_t local = duration_cast<seconds>(day.time_since_epoch()).count() + h * 3600 + mi * 60 + s;
    return (local - 8 * 3600) * 1000;
}

void PlaneWarTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

StaticHeroVo& PlaneWarTest::AddRow(int32_t templateId, int32_t color, int32_t star, int32_t type, int32_t zhongzu, int32_t tjg) {
    StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
    r.templeteId = templateId;
    r.color = color;
    r.star = star;
    r.type = type;
    r.zhongzu = zhongzu;
    r.tjg = tjg;
    r.heroName = "英雄" + std::to_string(templateId);
    r.shortName = "h" + std::to_string(templateId);
    r.icon = "icon" + std::to_string(templateId);
    return r;
}

// The hero lives on the heap under shared ownership, so the returned reference survives later
// additions and tests can compare addresses. Clearing the cells ends that.
HeroVo& PlaneWarTest::Own(int32_t index, int32_t templateId, int32_t star, int32_t pinjie) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->star = star;
    h->pinjie = pinjie;
    game().dataPool->heroModel->cells.push_back(h);
    return *h;
}

nlohmann::json PlaneWarTest::Data(int day, bool baoming, const nlohmann::json& edit) {
    const nlohmann::json team = {0, 0, 0, 0, 0, 0};
    nlohmann::json m = {{"pd", WeiMianZhanModel::kPdData}, {"a", team}, {"b", team}, {"c", team}, {"g", team}, {"h", team}, {"i", team},
                        {"d", team}, {"e", team}, {"f", team}, {"j", baoming}, {"k", 1}, {"l", 0}, {"m", 20},
                        {"n", nlohmann::json::array()}, {"o", nlohmann::json::array()}, {"p", 0}, {"q", 0}, {"r", day},
                        {"s", true}, {"t", 0}, {"u", 0}, {"v", 0}, {"w", nlohmann::json::array()}, {"index", 2},
                        {"x", nlohmann::json::array()}, {"y", 0}};
    // A key in `edit` replaces the whole value: a team given there is not merged slot by slot.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

nlohmann::json PlaneWarTest::Role(const std::string& id, const nlohmann::json& edit) {
    const nlohmann::json team = {1, 2};
    nlohmann::json r = {{"roleId", id}, {"m", 7}, {"n", "name" + id}, {"o", 0}, {"p", 0}, {"q", ""}, {"j", 1}, {"k", 2}, {"l", 3}};
    for (const char* k : {"a", "b", "c", "g", "h", "i", "d", "e", "f", "r", "s", "t", "x", "y", "z", "u", "v", "w"}) r[k] = team;
    for (auto it = edit.begin(); it != edit.end(); ++it) r[it.key()] = it.value();
    return r;
}

nlohmann::json PlaneWarTest::Bout(int32_t rank, const std::string& id1, const std::string& id2) {
    nlohmann::json b = {{"a", id1}, {"b", 0}, {"c", "n1"}, {"d", 1}, {"e", id2}, {"f", 0}, {"g", "n2"}, {"h", 2},
                        {"zc1", 0}, {"zc2", 0}, {"i", rank}, {"j", ""}, {"ya1", 0}, {"ya2", 0}};
    // The suffix is side then team, "11" to "23", so side 2, team 3 gets "dw23", "dws23", "dwj23"
    // and "zl23". The braces make one-element arrays, while "zl" stays a number.
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 3; ++k) {
            const std::string n = std::to_string(s) + std::to_string(k);
            b["dw" + n] = {1};
            b["dws" + n] = {3};
            b["dwj" + n] = {4};
            b["zl" + n] = 5;
        }
    return b;
}

nlohmann::json PlaneWarTest::BattleLog() {
    const nlohmann::json side = {{"a", "r"}, {"b", "n"}, {"c", 1}, {"d", 1}};
    const nlohmann::json none = nlohmann::json::array();
    return {{"attacker", side}, {"defencer", side}, {"attackers", none}, {"attackerQqs", none}, {"attackerHqs", none},
            {"defencers", none}, {"defencerQqs", none}, {"defencerHqs", none}, {"roundMps", none}};
}

void PlaneWarTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

std::string PlaneWarTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label gives a text naming the path, so a failed comparison shows where
    // it looked.
    return l ? l->text() : "<none at " + path + ">";
}

// False stands for a missing object as well as a hidden one.
bool PlaneWarTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    return go && go->activeInHierarchy();
}
