/*
 * Builds the scene the expedition tests run in and the messages they feed to it. The base class
 * takes Register and sets the widgets up; the constructor body then fills the data pool and the
 * static tables and connects the session. Event, Line, Run and Roster only build JSON and touch no
 * state, so a test may change their result before receiving it. Click, Text and Active look an
 * object up by its path in the live scene.
 */
#include "ExpeditionFixture.h"

#include "core/Opcodes.h"
#include "expedition/ExpeditionFeature.h"
#include "expedition/maze/YuanZhengModel.h"
#include "battle/lineup/BuZhenHeroPosBar.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "herocraft/growth/ShengJiPackageHero.h"
#include "herocraft/growth/ShengJiPackageHeroBar.h"
#include "herocraft/growth/ShengJiSelectHeroNew.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "support/RegisterFeatures.h"

namespace {
void Register() {
    // The hero feature is registered for its components phase alone; the constructor below makes
    // the hero model itself.
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures({{"expedition", &RegisterExpeditionFeature}});
    // The hero-picking widgets and the race tabs the roster and line-up screens borrow.
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<ShengJiPackageHeroBar>();
    r.Register<ShengJiPackageHero>();
    r.Register<ShengJiSelectHeroNew>();
    r.Register<BuZhenHeroPosBar>();
}
} // namespace

ExpeditionTest::ExpeditionTest() : PanelSceneTest({.registerFeature = &Register}) {
    DataPool& pool = *game().dataPool;
    // The factory must be filled by the registration passed to the base class, so this cannot move
    // ahead of it.
    pool.yuanzhengModel = pool.factories.yuanzhengModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    auto role = std::make_shared<HeroVo>();
    role->index = 101;
    role->templateId = 80000001;
    role->isMainRole = true;
    pool.heroModel->cells.push_back(role);
    pool.roleVo.roleId = "r1";
    pool.roleVo.roleName = "沙盒勇者";
    tables.staticYuanZhengEventPool = std::make_unique<StaticYuanZhengEventPool>();
    for (int type = 1; type <= 14; ++type) {
        StaticYuanZhengEventVo& r = tables.staticYuanZhengEventPool->datapool.emplace_back();
        r.id = type;
        r.type = type;
        r.icon = "yz_" + std::to_string(type);
    }
    StaticYuanZhengEventVo& chest = tables.staticYuanZhengEventPool->datapool.emplace_back();
    chest.id = 1000001;
    chest.type = 0;
    // Besides plain entries this has one with a fourth field and an empty one between the two '#',
    // so whatever splits the text meets both.
    chest.reward = "1|0|5000|9#3|1001|2##6|80|1";
    tables.staticYuanZhengBuffPool = std::make_unique<StaticYuanZhengBuffPool>();
    for (auto [id, type, value] : {std::tuple{1, 1, 5}, {2, 2, 20}, {3, 3, 12}, {4, 0, 1}, {5, 13, 1}, {101012, 6, 1}}) {
        StaticYuanZhengBuffVo& r = tables.staticYuanZhengBuffPool->datapool.emplace_back();
        r.id = id;
        r.type = type;
        r.value = value;
        r.icon = "b" + std::to_string(id);
        r.desc = "效果" + std::to_string(id);
    }
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    for (int t : {80000001, 20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008, 20009, 20010, 20011, 20012, 20013,
                  20014, 20015, 20016, 20017, 20018, 30001}) {
        StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
        h.templeteId = t;
        h.heroName = "英雄" + std::to_string(t);
        h.color = 4;
        h.star = 3;
        // Spreads the heroes over types 1 to 3: 20001 gives 1, 20002 gives 2, 20003 gives 3.
        h.type = t % 3 + 1;
        h.icon = "hero_" + std::to_string(t);
    }
    // Connecting comes last, so that whatever runs on it finds the models and tables in place.
    ConnectSession();
}

// The hero list shares ownership, so the returned reference survives later additions but not the
// removal of the hero's last owner.
HeroVo& ExpeditionTest::AddHero(int32_t index, int32_t templateId, int32_t zhanli) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->zhanli = zhanli;
    h->star = 3;
    game().dataPool->heroModel->cells.push_back(h);
    return *h;
}

YuanZhengModel& ExpeditionTest::maze() { return *game().dataPool->yuanzhengModel; }

nlohmann::json ExpeditionTest::Event(int evtId, int pos, const nlohmann::json& extra) {
    nlohmann::json e = {{"a", evtId}, {"b", pos}, {"c", ""}, {"d", "甲"}, {"e", "乙"}, {"f", "丙"}, {"g", 0}, {"h", "敌人"},
                        {"i", 900}, {"templateIds", {30001, 0}}, {"hps", {100, 0}}, {"params", {1, 2, 3}}};
    // Keys in `extra` replace whole values: an "hps" given there takes the place of the array and
    // is not merged into it.
    e.update(extra);
    return e;
}

nlohmann::json ExpeditionTest::Line(int line, int selectPos, bool over, int evtId, nlohmann::json events) {
    // Only null asks for the default five; an empty array is kept and gives a line without events.
    if (events.is_null()) {
        events = nlohmann::json::array();
        for (int p = 1; p <= 5; ++p) events.push_back(Event(evtId, p));
    }
    return {{"a", line}, {"b", selectPos}, {"c", over}, {"evtList", events}};
}

nlohmann::json ExpeditionTest::Run(int nowLine, nlohmann::json lines, const nlohmann::json& extra) {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_YUANZHENG}, {"a", nowLine}, {"b", 0}, {"c", 10}, {"d", 0}, {"e", true}, {"f", 0},
                        {"lineMaps", std::move(lines)}, {"g", 0}, {"eftMaps", nlohmann::json::array()}, {"h", 0}};
    m.update(extra);
    return m;
}

nlohmann::json ExpeditionTest::Roster(const std::vector<int>& hps, std::vector<int> zhenrong) {
    nlohmann::json a = nlohmann::json::array(), b = a, c = a, h = a;
    for (size_t i = 0; i < hps.size(); ++i) {
        a.push_back(101 + int(i));
        // The first entry is the main role, the rest count on from it: three hps give indexes 101,
        // 102, 103 and templates 80000001, 20002, 20003.
        b.push_back(i == 0 ? 80000001 : 20001 + int(i));
        c.push_back(1000 - int(i));
        h.push_back(50);
    }
    // The line-up has exactly six places: a shorter one is padded with 0, a longer one is cut.
    zhenrong.resize(6, 0);
    return {{"pd", YuanZhengModel::kPdBuZhen}, {"a", a}, {"b", b}, {"c", c}, {"d", hps}, {"e", hps}, {"f", hps}, {"g", zhenrong}, {"h", h}, {"zl", 5000}};
}

void ExpeditionTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // The assertion leaves this helper only; the calling test goes on after the failure.
    ASSERT_TRUE(go) << path;
    testsupport::ClickListener(go);
}

std::string ExpeditionTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}

bool ExpeditionTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A wrong path also gives false, so a check for a hidden object does not prove that the object
    // exists.
    return go && go->activeInHierarchy();
}
