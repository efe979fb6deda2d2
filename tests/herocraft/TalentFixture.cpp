/*
 * Builds the scene that the talent tests share and gives them short ways to add table rows,
 * compose server messages and read back requests and labels. The constructor takes the talent and
 * rebirth models from the data pool's factories, adds one main role, creates the static tables and
 * connects the session last. Tests then add rows with AddTalent and AddCosts and push state
 * through Receive, so the models parse it as they would a server message. Levels are the
 * exception: SetLevel writes them directly.
 */
#include "TalentFixture.h"

#include <memory>

#include "campaign/level/GameLevelHooks.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/talent/TianFuModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/StaticTianFuDianPool.h"
#include "startup/config/StaticTianFuLevelUpPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "support/RegisterFeatures.h"

namespace {
// Handed to the base class as a plain function pointer, so it can hold no state of the fixture.
void Register() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::herocraft());
}
} // namespace

TalentTest::TalentTest() : PanelSceneTest({.registerFeature = &Register}) {
    testsupport::RegisterComponents(ClientLayer::herocraft()); // the slots other tests emptied
    DataPool& pool = *game().dataPool;
    // The base class is constructed before this body runs, so Register has been passed on by the
    // time the factories are called.
    pool.tianfuModel = pool.factories.tianfuModel();
    pool.zhuanShenModel = pool.factories.zhuanShenModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    auto role = std::make_shared<HeroVo>();
    role->index = 1;
    role->templateId = 80000001;
    role->isMainRole = true;
    pool.heroModel->cells.push_back(role);
    // A borrowed pointer: the model's cell list owns the record, so mainRole is valid only while
    // that entry stays in the list.
    mainRole = role.get();
    pool.roleVo.rmb = 10000;
    // Must follow the line that sets mainRole, because SetLevel writes through it.
    SetLevel(150);
    tables.staticTianFuPool = std::make_unique<StaticTianFuPool>();
    tables.staticTianFuLevelUpPool = std::make_unique<StaticTianFuLevelUpPool>();
    tables.staticTianFuDianPool = std::make_unique<StaticTianFuDianPool>();
    tables.staticStarUpPool = std::make_unique<StaticStarUpPool>();
    tables.staticZhuanShenPool = std::make_unique<StaticZhuanShenPool>();
    tables.staticShenQiTaskPool = std::make_unique<StaticShenQiTaskPool>();
    tables.staticSkillPool = std::make_unique<StaticSkillPool>();
    ConnectSession();
}

TalentTest::~TalentTest() = default;

TianFuModel& TalentTest::talents() { return *game().dataPool->tianfuModel; }
ZhuanShenModel& TalentTest::rebirth() { return *game().dataPool->zhuanShenModel; }

// The level lives in two records that must agree. No message or event goes out, so code that reads
// the level on a click sees the change, but an open panel is not told to redraw.
void TalentTest::SetLevel(int level) {
    mainRole->level = level;
    game().dataPool->roleVo.level = level;
}

void TalentTest::SetZhuanShen(int count) {
    // There is no "lqTasks" key, which the rebirth model takes as "keep the claim list", not as an
    // empty one.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHUANSHEN}, {"id", 1}, {"boss", false}, {"zhuanshen", count}, {"tasks", nlohmann::json::array()}});
}

StaticHeroTianFuVo& TalentTest::AddTalent(int32_t id, int32_t type, const std::string& qianz, int32_t levelUpId,
                                          int32_t openHeroLevel) {
    StaticHeroTianFuVo& row = tables.staticTianFuPool->datapool.emplace_back();
    row.id = id;
    row.type = type;
    row.name = "天赋" + std::to_string(id);
    row.icon = "tf_" + std::to_string(id);
    row.qianzStr = qianz;
    // Both markers leave the two prerequisite lists empty; only qianzStr still tells a hidden
    // talent ("-1|-1") from one without prerequisites ("0|0").
    if (qianz != "0|0" && qianz != "-1|-1")
        for (size_t at = 0; at < qianz.size();) {
            // For "21|5#22|5" the first pass cuts "21|5" at position 4 and moves on to 5; the
            // second finds no '#', cuts "22|5" at the end, 9, and leaves the loop with 10. Ids and
            // levels are pushed together, so equal indexes belong together.
            size_t end = qianz.find('#', at);
            if (end == std::string::npos) end = qianz.size();
            const std::string item = qianz.substr(at, end - at);
            row.qianzId.push_back(std::stoi(item.substr(0, item.find('|'))));
            row.qianzLevel.push_back(std::stoi(item.substr(item.find('|') + 1)));
            at = end + 1;
        }
    row.maxLevel = 5;
    row.levelUpId = levelUpId;
    row.openHeroLevel = openHeroLevel;
    // One attribute that is worth 10 at level 1 and grows by 2: level 100 gives 10 + 2 x 99 = 208,
    // a value the panel tests count on.
    row.skillAttributes.push_back({});
    row.skillAttributes.back().type = 1;
    row.skillAttributes.back().startValue = 10;
    row.skillAttributes.back().growValue = 2;
    return row;
}

// A row's level is the one the talent rises from, so from 0 to 5 adds rows 0 to 4, enough to reach
// level 5. Calls append, so a later call can extend a group.
void TalentTest::AddCosts(int32_t id, int32_t from, int32_t to, int32_t num) {
    for (int32_t l = from; l < to; ++l) {
        StaticHeroTianFuLevelUpVo& r = tables.staticTianFuLevelUpPool->datapool.emplace_back();
        r.id = id;
        r.level = l;
        r.num = num;
    }
}

nlohmann::json TalentTest::TianFu(const std::vector<std::pair<int32_t, int32_t>>& owned, int32_t points,
                                  const nlohmann::json& extra) {
    nlohmann::json m = {{"pd", TianFuModel::kPd}, {"buyTime", 0}, {"hadTianFuDianShu", points}, {"totalTianFuDianShu", points}};
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, level] : owned) list.push_back({{"a", id}, {"b", level}});
    m["tianfus"] = list;
    for (char k = 'a'; k <= 'o'; ++k) m[std::string(1, k)] = 0;
    // Applied last so that it can override a zeroed bonus or any other key written above.
    for (const auto& [k, v] : extra.items()) m[k] = v;
    return m;
}

// An id appears once for each level asked for, so five levels of one talent give five equal
// entries.
std::vector<int32_t> TalentTest::RaisedIds() {
    std::vector<int32_t> ids;
    for (const nlohmann::json& r : Sent(240))
        if (r["operate"] == 2) ids.push_back(r["id"].get<int32_t>());
    return ids;
}

// A missing label yields a marker text with the path, so the comparison fails and names the place
// instead of reading through null.
std::string TalentTest::Text(const std::string& path) {
    const plat::UILabel* l = Find<plat::UILabel>(path);
    return l ? l->text() : std::string("<no label at " + path + ">");
}
