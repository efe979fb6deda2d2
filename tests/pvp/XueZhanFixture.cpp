/*
 * Sets up and tears down the world that the blood arena tests run in. The constructor first lets
 * the shared scene register the features, then makes the models with the data pool's factories,
 * fills small static tables, fixes the clock and connects the session. The helpers build bout and
 * mail messages as JSON, press objects and read widgets by path. Values held outside the fixture
 * are put back by the destructor, so that tests do not depend on their order.
 */
#include "XueZhanFixture.h"

#include <chrono>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/knockout/XueZhanBetReport.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticXueZhanYaZhuPool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterXueZhanScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft()); // the screen's line-up slots
    testsupport::RegisterFeatures(ClientLayer::pvp());
}
} // namespace

XueZhanTest::XueZhanTest()
    : PanelSceneTest({.registerFeature = &RegisterXueZhanScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.xueZhanModel = pool.factories.xueZhanModel();
    pool.xuezhanQuanMingModel = pool.factories.xuezhanQuanMingModel();
    pool.xueZhanEmail = pool.factories.xueZhanEmail();
    // The hooks read the members when called, so a test can change guaji or reborn at any time,
    // and the next check sees the new value.
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return reborn; };
    pool.roleVo.rmb = 1000;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    for (int id : {11, 12, 13, 14}) {
        StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
        r.templeteId = id;
        r.icon = "icon" + std::to_string(id);
    }
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    tables.staticXueZhanYaZhuPool = std::make_unique<StaticXueZhanYaZhuPool>();
    for (auto [rank, p1, p2, p3] : {std::tuple{32, 50, 100, 200}, {16, 100, 200, 300}, {8, 100, 300, 500}, {2, 20, 40, 100}}) {
        StaticXueZhanYaZhuVo& r = tables.staticXueZhanYaZhuPool->datapool.emplace_back();
        r.rank = rank;
        r.price1 = p1, r.price2 = p2, r.price3 = p3;
    }
    // lastChoose is static and outlives a test, so it is cleared both here and in the destructor.
    XueZhanYaZhuPanel::lastChoose = 0;
    Now(March(11, 12));
    ConnectSession();
}

XueZhanTest::~XueZhanTest() {
    // Get() hands out one shared object, so assigning a fresh HubReads drops what this test's
    // models put there.
    HubReads::Get() = HubReads();
    XueZhanBetReport::Clear();
    XueZhanYaZhuPanel::lastChoose = 0;
}

XueZhanModel& XueZhanTest::own() { return *game().dataPool->xueZhanModel; }
XueZhanModel& XueZhanTest::all() { return *game().dataPool->xuezhanQuanMingModel; }
XueZhanEmailModel& XueZhanTest::mails() { return *game().dataPool->xueZhanEmail; }

int64_t XueZhanTest::March(int day, int h, int mi, int s) {
    using namespace std::chrono;
    const sys_days d = year_month_day{year{2024}, month{3}, std::chrono::day{unsigned(day)}};
    // The UTC+8 time is first counted as if it were UTC and then moved back eight hours: March(13,
    // 0, 10) is 16:10 UTC on the 12th. The result is in milliseconds.
    const int64_t local = duration_cast<seconds>(d.time_since_epoch()).count() + h * 3600 + mi * 60 + s;
    return (local - 8 * 3600) * 1000;
}

void XueZhanTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

nlohmann::json XueZhanTest::Bout(int32_t index, const nlohmann::json& edit) {
    nlohmann::json b = {{"a", "r1"}, {"b", 0}, {"c", "甲"}, {"d", 11}, {"e", "r2"}, {"f", 0}, {"g", "乙"}, {"h", 12},
                        {"i", index}, {"j", ""}, {"ya1", 0}, {"ya2", 0}, {"zr1", {11, 12}}, {"qp1", {0, 13}}, {"hp1", {14}},
                        {"zl1", 999}, {"zc1", 0}, {"zr2", {13}}, {"qp2", nlohmann::json::array()}, {"hp2", {11, 0, 12}},
                        {"zl2", 2000}, {"zc2", 0}};
    // A key in edit replaces the default or is added, as "jx1" is by the bracket test.
    for (auto it = edit.begin(); it != edit.end(); ++it) b[it.key()] = it.value();
    return b;
}

nlohmann::json XueZhanTest::Mail(int32_t id, const std::string& reward, bool claimed, const std::string& text) {
    return {{"a", id}, {"b", 1}, {"c", ""}, {"d", text}, {"e", reward}, {"f", 0}, {"g", claimed}, {"h", ""}, {"i", false}};
}

void XueZhanTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

std::string XueZhanTest::Text(const std::string& path) {
    plat::GameObject* go = Find(path);
    plat::UILabel* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label gives a text with the path in it, so a failed comparison shows
    // which path was wrong.
    return l ? l->text() : "<none: " + path + ">";
}

bool XueZhanTest::Active(const std::string& path) {
    plat::GameObject* go = Find(path);
    // A missing object fails the test here, so that EXPECT_FALSE(Active(...)) cannot pass on a
    // mistyped path.
    EXPECT_TRUE(go) << path;
    return go && go->activeSelf();
}
