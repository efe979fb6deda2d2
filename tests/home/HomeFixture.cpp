/*
 * Sets up the data the home tests run on and the shortcuts they use to drive it. The constructor
 * makes the models, fills small config tables, clears state that outlives one test and fixes the
 * clock; the destructor clears that state again. Tests then build server messages with Home, Other
 * and Result, changing single keys, and look into open panels through At, Text and Active.
 */
#include "HomeFixture.h"

#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "home/HomeFeature.h"
#include "support/RegisterFeatures.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuModel.h"
#include "home/panels/JiaYuanAnswerTip.h"
#include "home/panels/JiaYuanVisit.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"

namespace {
void RegisterHomeScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures({{"home", &RegisterHomeFeature}});
}
} // namespace

HomeTest::HomeTest() : PanelSceneTest({.registerFeature = &RegisterHomeScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.jiaYuanModel = pool.factories.jiaYuanModel();
    pool.fJiaYuanModel = pool.factories.fJiaYuanModel();
    pool.jieQuModel = pool.factories.jieQuModel();
    pool.roleVo.roleId = "r1";
    pool.roleVo.roleName = "我";
    tables.staticJiaYuanMapPool = std::make_unique<StaticJiaYuanMapPool>();
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            StaticJiaYuanMapVo& t = tables.staticJiaYuanMapPool->datapool.emplace_back();
            t.type = 0;
            t.x = x;
            t.y = y;
            // Only column 1, row 1 is blocked (-1), and the three tiles of column 4 need expansion
            // 1. A home at expansion 0 therefore has 4 x 3 = 12 tiles and one at expansion 1 has
            // 15, counts the grid tests rely on.
            t.state = x == 1 && y == 1 ? -1 : 0;
            t.kuojianLevel = x == 4 ? 1 : 0;
        }
    tables.staticJiaYuanZhuWuPool = std::make_unique<StaticJiaYuanZhuWuPool>();
    tables.staticJiaYuanFeiQiuPool = std::make_unique<StaticJiaYuanFeiQiuPool>();
    tables.staticJiaYuanChongWuPool = std::make_unique<StaticJiaYuanChongWuPool>();
    for (int32_t lv = 1; lv <= 3; ++lv) {
        StaticJiaYuanZhuWuVo& h = tables.staticJiaYuanZhuWuPool->datapool.emplace_back();
        h.level = lv;
        h.heroNum = lv;
        h.nongtianNum = 2;
        h.icon = "zw_" + std::to_string(lv);
        StaticJiaYuanFeiQiuVo& f = tables.staticJiaYuanFeiQiuPool->datapool.emplace_back();
        f.level = lv;
        f.heroNum = 1;
        f.icon = "fq_" + std::to_string(lv);
        StaticJiaYuanChongWuVo& c = tables.staticJiaYuanChongWuPool->datapool.emplace_back();
        c.level = lv;
        c.heroNum = 1;
    }
    tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
    StaticJiaYuanZhuangBanVo& gift = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
    gift.id = 3;
    gift.width = gift.height = 1;
    gift.jiajuType = 2;
    // In seconds, unlike the millisecond kHour of the fixture.
    gift.itemTime = 3600;
    gift.itemDesc = "[ff0000]$[-]送来了礼盒";
    // hub is a reference to the shared HubReads, so this overwrites the shared object itself and
    // drops what an earlier test left in it.
    hub = HubReads();
    JiaYuanVisit::Reset();
    ConnectSession();
    Now(kNow);
}

HomeTest::~HomeTest() {
    // These resets act on static state that does not go away with the fixture; without them it
    // would carry over into the next test of the same process.
    JiaYuanVisit::Reset();
    JiaYuanAnswerTip::Reset();
    hub = HubReads();
}

JiaYuanModel& HomeTest::own() { return *game().dataPool->jiaYuanModel; }
JiaYuanModel& HomeTest::visited() { return *game().dataPool->fJiaYuanModel; }
JieQuModel& HomeTest::street() { return *game().dataPool->jieQuModel; }
void HomeTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

void HomeTest::Click(plat::GameObject* go) {
    // On a null target ASSERT_NE leaves only Click: the failure is recorded, but the calling test
    // goes on with its next line.
    ASSERT_NE(go, nullptr);
    testsupport::ClickListener(go);
    Frame();
}

plat::GameObject* HomeTest::At(const plat::Component* panel, const std::string& path) const {
    // A null panel gives null too, so Text and Active can be asked about a screen that did not
    // open.
    return panel ? panel->gameObject()->Find(path) : nullptr;
}

std::string HomeTest::Text(const plat::Component* panel, const std::string& path) const {
    plat::GameObject* go = At(panel, path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label gives a marker with its path, so the comparison in the test fails
    // with a readable message instead of a crash.
    return l ? l->text() : "<no label " + path + ">";
}

bool HomeTest::Active(const plat::Component* panel, const std::string& path) const {
    plat::GameObject* go = At(panel, path);
    // Looks at the whole parent chain: an object that is switched on under a hidden parent counts
    // as inactive.
    return go && go->activeInHierarchy();
}

nlohmann::json HomeTest::Home(const nlohmann::json& edit) {
    // Empty lists are spelled json::array() because empty braces would become a JSON null.
    nlohmann::json m = {{"pd", JiaYuanModel::kPd}, {"roleId", "r1"}, {"roleName", "我"}, {"a", 1}, {"b", 2}, {"c", 0}, {"d", 2}, {"e", 500},
                        {"f", {1, 1}}, {"g", {"", ""}}, {"h", {0, 0}}, {"i", 0}, {"j", 1}, {"k", 0},
                        {"l", {{"a", ""}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", "x"}}}, {"m", 1}, {"n", 0}, {"o", 0}, {"p", ""},
                        {"q", "小白"}, {"r", 1}, {"s", 0}, {"t", nlohmann::json::array()}, {"u", nlohmann::json::array()},
                        {"v", nlohmann::json::array()}, {"w", "晨光"}, {"x", nlohmann::json::array()}, {"y", 7},
                        {"z", nlohmann::json::array()}};
    for (auto it = edit.begin(); it != edit.end(); ++it) {
        // Works on top-level keys only: an edit of "l" swaps the whole nested object. Since null
        // means removal, a key cannot be set to null this way.
        if (it.value().is_null()) m.erase(it.key());
        else m[it.key()] = it.value();
    }
    return m;
}

nlohmann::json HomeTest::Other(const nlohmann::json& edit) {
    nlohmann::json m = Home({{"roleId", "r2"}, {"roleName", "邻居"}});
    // Applied after the neighbour's id and name are in, so an edit can still replace or remove
    // those two as well.
    for (auto it = edit.begin(); it != edit.end(); ++it) {
        if (it.value().is_null()) m.erase(it.key());
        else m[it.key()] = it.value();
    }
    return m;
}

nlohmann::json HomeTest::Result(int type, int param1) {
    return {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", type}, {"b", param1}, {"c", ""}, {"d", 290}};
}
