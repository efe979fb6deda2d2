/*
 * Gives the minigame tests a scene with the feature registered, small static tables and a
 * connected session. The constructor fills the tables and then connects; derived fixtures may
 * replace a table afterwards, before they open a panel that reads it. The helpers cover both
 * directions: Receive2004 and Role feed messages in, Record notes the events they raise, and
 * Click, Text and Active work on scene objects by path.
 */
#include "MiniGameFixture.h"

#include "core/EventCenter.h"
#include "minigame/MiniGameFeature.h"
#include "minigame/data/FeiJiDataPool.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "startup/config/StaticFeiJiGuidePool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "startup/config/StaticFeiJiZhuanShenPool.h"
#include "startup/config/StaticMusicPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "support/RegisterFeatures.h"

MiniGameTest::MiniGameTest() : PanelSceneTest({.registerFeature = [] { testsupport::RegisterFeatures({{"minigame", &RegisterMiniGameFeature}}); }}) {
    game().dataPool->roleVo.roleId = "r1";
    tables.staticFeiJiLevelUpPool = std::make_unique<StaticFeiJiLevelUpPool>();
    // Columns are part id, level, gold and attribute value. Part 1 ends at level 2, part 2 at
    // level 1 and part 3 at level 0, so tests can reach the last row of a part quickly.
    for (auto [id, level, gold, att] : {std::tuple{1, 0, 100, 0.0f}, {1, 1, 200, 1.5f}, {1, 2, 400, 3.0f}, {2, 0, 150, 0.0f},
                                        {2, 1, 300, 2.0f}, {3, 0, 120, 0.0f}}) {
        StaticFeiJiLevelUpVo& r = tables.staticFeiJiLevelUpPool->datapool.emplace_back();
        r.id = id;
        r.level = level;
        r.gold = gold;
        r.att = att;
        // The double backslash puts a backslash and an n into the text as two characters, not a
        // line break.
        r.desc = "部件" + std::to_string(id) + "\\n等级" + std::to_string(level);
    }
    tables.staticFeiJiChengJiuPool = std::make_unique<StaticFeiJiChengJiuPool>();
    // The first row needs 0 points, so even a new role has reached one row of kind 1.
    for (auto [id, att, points, add] : {std::tuple{1, 1, 0, 5}, {2, 1, 100, 10}, {3, 1, 300, 15}, {4, 2, 50, 1}}) {
        StaticFeiJiChengJiuVo& r = tables.staticFeiJiChengJiuPool->datapool.emplace_back();
        r.id = id;
        r.att = att;
        r.chengjiu = points;
        r.add = add;
    }
    tables.staticFeiJiPiFuPool = std::make_unique<StaticFeiJiPiFuPool>();
    // The ids are out of order on purpose for sorting tests, and there is no id 4, so an id is not
    // an index into the table.
    const std::vector<std::pair<int, const char*>> skins = {{0, "初始"}, {3, "星辰"}, {1, "疾风"}, {5, "名将"}, {2, "烈焰"}};
    for (auto [id, name] : skins) {
        StaticFeiJiPiFuVo& r = tables.staticFeiJiPiFuPool->datapool.emplace_back();
        r.id = id;
        r.icon = "pf_" + std::to_string(id);
        r.name = name;
        // Skin 1 alone has attributes, one with a value and one without. Skin 0 gets no obtain
        // text, the case in which a cell hides its condition.
        if (id == 1) r.atts = {FeiJiAttributeVo("1|1|20", 3), FeiJiAttributeVo("6|0|0", 3)};
        if (id != 0) r.desc = "获得" + std::to_string(id);
    }
    tables.staticFeiJiZhuanShenPool = std::make_unique<StaticFeiJiZhuanShenPool>();
    for (int part = 1; part <= 3; ++part) {
        StaticFeiJiZhuanShenVo& r = tables.staticFeiJiZhuanShenPool->datapool.emplace_back();
        r.id = part;
        r.level = 20;
    }
    tables.staticFeiJiEveryDayTaskPool = std::make_unique<StaticFeiJiEveryDayTaskPool>();
    for (auto [id, target] : {std::pair{1, 3}, {7, 2}}) {
        StaticFeiJiEveryDayTaskVo& r = tables.staticFeiJiEveryDayTaskPool->datapool.emplace_back();
        r.id = id;
        r.targetNum = target;
    }
    tables.staticFeiJiGuidePool = std::make_unique<StaticFeiJiGuidePool>();
    for (int id : {1, 2}) {
        StaticFeiJiGuideVo& r = tables.staticFeiJiGuidePool->datapool.emplace_back();
        r.id = id;
        r.x = 100;
        r.y = -200;
        r.width = 200;
        r.height = 100;
        r.anniuAlpha = 0.6f;
        r.allAlpha = 0.8f;
        r.desc = "提示" + std::to_string(id);
        r.fangxiang = id == 1 ? 2 : 0;
        r.anchor = "Center";
    }
    // Comes last, so the session starts with the role id and all the tables above in place.
    ConnectSession();
}

FeiJiDataPool& MiniGameTest::pool() { return *game().dataPool->feiJiDataPool; }

// Wraps the data in the message envelope and adds code 1 unless the test gave a code, so an answer
// with another code can be sent through the same path.
void MiniGameTest::Receive2004(nlohmann::json data) {
    if (!data.contains("code")) data["code"] = 1;
    Receive(nlohmann::json{{"pd", FeiJiDataPool::kPd}, {"dataMap", std::move(data)}});
}

// Builds a complete role in which given keys replace the defaults. Keys left out are reset to
// those defaults; to change one value and keep the rest, a test passes a bare roleData object
// instead.
nlohmann::json MiniGameTest::Role(const nlohmann::json& keys) {
    nlohmann::json r = {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", false}, {"g", 1}, {"i", true},
                        {"k", 0}, {"l", 0}, {"o", 0}, {"p", nlohmann::json::array()}, {"q", nlohmann::json::array()}};
    r.update(keys);
    return r;
}

void MiniGameTest::Record(int id) {
    // The key joins this fixture and the event id, so listeners for different ids stay distinct.
    game().evt->AddListener(id, CallBackFunctionWithObject::Keyed(this, uintptr_t(id), [this, id](const EventParam& p) {
        // Names the payload by its stored type. The any_cast needs an exact match, so a message
        // counts as such when held as a pointer to const json; a non-const pointer would end as
        // other. An event 12 without payload is noted as 12:none.
        std::string what = !p.has_value()                                   ? "none"
                           : std::any_cast<FeiJiDataPool*>(&p)              ? "pool"
                           : std::any_cast<FeiJiRoleVo*>(&p)                ? "role"
                           : std::any_cast<FeiJiEveryDayTaskModel*>(&p)     ? "tasks"
                           : std::any_cast<const nlohmann::json*>(&p)       ? "message"
                                                                            : "other";
        raised.push_back(std::to_string(id) + ":" + what);
    }));
}

void MiniGameTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(go) << path;
    testsupport::ClickListener(go);
}

std::string MiniGameTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}

bool MiniGameTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // Needs the parents to be active as well. A path that finds nothing also gives false, just
    // like a hidden object.
    return go && go->activeInHierarchy();
}
