/*
 * Builds the scene the wax museum tests run in and gives them helpers to fill it. The constructor
 * puts models, tables, a role and the rebirth gate in place, then connects the session; tests add
 * rows and messages afterwards. State travels two ways: SetZhuanShen, Bag and ReceiveFigures pass
 * through Receive as server messages, while SetRole and the Add helpers write the role and the
 * tables directly. AddFigure hands out the item ids that ItemOf looks up, so a figure has to be
 * added before its copies go into the bag.
 */
#include "WaxMuseumFixture.h"

#include "campaign/level/FubenModel.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "hub/bag/PackageModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLaXiangCostPool.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "ui/panels/UIManagerHooks.h"
#include "support/RegisterFeatures.h"

namespace {
void Register() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(testsupport::Join({ClientLayer::hub(), ClientLayer::herocraft()}));
}
} // namespace

// Derived fixtures call AddFigure and ReceiveFigures in their own constructors, so the models and
// tables those use must exist by the end of this one.
WaxMuseumTest::WaxMuseumTest() : PanelSceneTest({.registerFeature = &Register}) {
    DataPool& pool = *game().dataPool;
    pool.laxiangModel = pool.factories.laxiangModel();
    pool.zhuanShenModel = pool.factories.zhuanShenModel();
    pool.packageModel = pool.factories.packageModel();
    pool.fubenModel = MakeOwnedService<FubenModel>();
    // The report is static and outlives a test. Clearing it here and in the destructor keeps a
    // request left waiting by one test out of the next one's count.
    LaXiangSpendReport::Clear();
    testsupport::MakeTables(tables.staticLaXiangPool, tables.staticLaXiangCostPool, tables.staticLaXiangExpUpPool,
                            tables.staticHeroPool, tables.staticItemPool, tables.staticLaXiangRenWuPool);
    SetRole(100, 5000, 100000, 1000);
    // The manager's unlock gate of the super museum reads the rebirth count.
    UIManager::hooks.facts = [] {
        PanelPathFacts facts;
        // Read at the moment the hook is called, so a SetZhuanShen made later in a test still
        // moves the gate.
        facts.zhuanshen = ZhuanShenModel::Count();
        return facts;
    };
    ConnectSession();
}

WaxMuseumTest::~WaxMuseumTest() {
    LaXiangSpendReport::Clear();
}

LaXiangModel& WaxMuseumTest::model() { return *game().dataPool->laxiangModel; }

// Adds three linked rows: the hero, its item, and the figure that names both by id. The returned
// reference is the table's own row, so changing it changes the table.
StaticLaXiangVo& WaxMuseumTest::AddFigure(int32_t templateId, int32_t heroColor,
                                          const std::vector<std::tuple<int32_t, float, float>>& tupo) {
    StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
    hero.templeteId = templateId;
    hero.heroName = "英雄" + std::to_string(templateId);
    hero.color = heroColor;
    hero.icon = "hero_" + std::to_string(templateId);
    StaticItemVo& item = tables.staticItemPool->datapool.emplace_back();
    // Ids run upwards in the order of the calls: the first figure gets 4000036, the second
    // 4000037.
    item.recordId = nextItem_++;
    item.name = hero.heroName + "的蜡像";
    item.icon = hero.icon;
    item.color = heroColor - 1;
    StaticLaXiangVo& row = tables.staticLaXiangPool->datapool.emplace_back();
    row.templateId = templateId;
    row.name = item.name;
    row.itemId = item.recordId;
    // The same group number that AddCosts writes into its rows; the two must agree for a level-up
    // to find its price.
    row.levelUpId = 1;
    row.addLevel = 20;
    row.exchangePrice = 100;
    for (const auto& [type, start, grow] : tupo) {
        SkillAttributeVo& a = row.tupoAtt.emplace_back();
        a.type = type;
        a.startValue = start;
        a.growValue = grow;
    }
    items_.emplace_back(templateId, item.recordId);
    return row;
}

int32_t WaxMuseumTest::ItemOf(int32_t templateId) const {
    // The first match wins, and a template that was not added gives 0 instead of failing.
    for (const auto& [t, i] : items_)
        if (t == templateId) return i;
    return 0;
}

void WaxMuseumTest::AddCosts(int32_t from, int32_t to, int32_t gold, int32_t jiban) {
    // The upper bound stays out: from 1 to 200 makes rows 1 to 199, and level 200 has no price.
    for (int32_t l = from; l < to; ++l) {
        StaticLaXiangCostVo& r = tables.staticLaXiangCostPool->datapool.emplace_back();
        r.id = 1;
        r.level = l;
        r.gold = gold;
        r.jiban = jiban;
    }
}

void WaxMuseumTest::AddLevels(int32_t from, int32_t to, int32_t needExp) {
    for (int32_t l = from; l < to; ++l) {
        StaticLaXiangExpUpVo& r = tables.staticLaXiangExpUpPool->datapool.emplace_back();
        r.nowLevel = l;
        r.needExp = needExp;
        // Two attributes that grow with the level, so level 3 gives "6|30#35|3".
        r.AttributeUp = "6|" + std::to_string(10 * l) + "#35|" + std::to_string(l);
    }
}

void WaxMuseumTest::SetRole(int level, int jiban, int64_t gold, int laxiangbi) {
    RoleVo& r = game().dataPool->roleVo;
    r.level = level;
    r.jiban = jiban;
    r.gold = gold;
    r.laxiangbi = laxiangbi;
    r.roleName = "沙盒勇者";
}

void WaxMuseumTest::SetZhuanShen(int count) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHUANSHEN}, {"id", 1}, {"boss", false}, {"zhuanshen", count}, {"tasks", nlohmann::json::array()}});
}

void WaxMuseumTest::Bag(int32_t itemId, int32_t num) {
    // The bag index is the item id modulo 1000, so item 4000036 sits at index 36 and different
    // figures do not overwrite each other.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", {{{"a", itemId % 1000}, {"b", itemId}, {"c", num}}}}});
}

nlohmann::json WaxMuseumTest::Figure(int32_t id, int32_t jie, int32_t progress, int32_t level, bool open) {
    // The lock key "suo" is left out. A test that wants a locked figure sets it on the returned
    // object.
    return {{"id", id}, {"jie", jie}, {"progress", progress}, {"level", level}, {"open", open}, {"star6", false}, {"jie6", false}};
}

nlohmann::json WaxMuseumTest::FuBen(const nlohmann::json& extra) {
    nlohmann::json m = {{"pd", LaXiangModel::kFuBenPd}, {"tasks", nlohmann::json::array()}, {"difficulty", 2}, {"level", 3},
                        {"canAttackTime", 2}, {"buyTime", 0}};
    // A key in the extra object replaces the default of the same name, and new keys such as
    // "level8" are added.
    m.update(extra);
    return m;
}

void WaxMuseumTest::ReceiveFigures(const std::vector<nlohmann::json>& figures) {
    Receive(nlohmann::json{{"pd", LaXiangModel::kPd}, {"laxiangs", figures}});
}

void WaxMuseumTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A missing object fails the test but leaves just this helper; the calling test runs on.
    ASSERT_NE(go, nullptr) << path;
    testsupport::ClickListener(go);
}

std::string WaxMuseumTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    const plat::UILabel* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // The path comes back in the text, so a failed comparison shows which label was not found.
    return l ? l->text() : std::string("<no label at " + path + ">");
}

bool WaxMuseumTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // An object that is not found counts as inactive, so false does not tell a hidden object from
    // an absent one.
    return go && go->activeInHierarchy();
}
