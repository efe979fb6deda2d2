/*
 * Builds the scene the paradise, statue and refining tests run in, and gives them short ways to
 * fill tables, feed server messages and look at the screen. The constructor registers the
 * features, fills the data pool with models and makes the static tables, and connects the session
 * as its last step. Tests then add rows and heroes straight into the tables and the hero model,
 * while changes of state from the server go in as JSON through Receive. Click, Text and Active
 * address objects by their path in the scene.
 */
#include "CraftPlacesFixture.h"

#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "hub/LianZhiIconTip.h"
#include "hub/bag/PackageModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLeYuanPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "startup/config/TableCells.h"
#include "support/RegisterFeatures.h"

namespace {
void Register() {
    auto& r = plat::ComponentRegistry::Global();
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::herocraft());
    r.Register<LianZhiIconTip>(); // the main screen's, which the refining feature feeds
}
} // namespace

CraftPlacesTest::CraftPlacesTest() : PanelSceneTest({.registerFeature = &Register}) {
    DataPool& pool = *game().dataPool;
    pool.leYuanModel = pool.factories.leYuanModel();
    pool.xinYangShenXiangModel = pool.factories.xinYangShenXiangModel();
    pool.lianzhiModel = pool.factories.lianzhiModel();
    pool.zhuanShenModel = pool.factories.zhuanShenModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    pool.packageModel = MakeOwnedService<PackageModel>();
    pool.SetServerTime(1800000000000);
    testsupport::MakeTables(tables.staticHeroPool, tables.staticItemPool, tables.staticLeYuanPool,
                            tables.staticXinYangShenXiangPool);
    // Eleven rows, one for each jie from 0 to 10, with add rising by a tenth: 0.1 at jie 0, 0.6 at
    // jie 5, 1.1 at jie 10.
    for (int jie = 0; jie <= 10; ++jie) {
        StaticLeYuanVo& b = tables.staticLeYuanPool->datapool.emplace_back();
        b.jie = jie;
        b.add = 0.1f * float(jie + 1);
    }
    RoleVo& role = pool.roleVo;
    role.level = 150;
    role.rmb = 1000;
    role.gold = 500;
    role.roleName = "沙盒勇者";
    AddHeroRow(80000001, 6, 0, 0);
    AddHero(1, 80000001)->isMainRole = true;
    // This is static and outlives the fixture, so it is set here for each test; otherwise a value
    // left by one test would carry into the next.
    LianZhiPanel::YiJianSelect = true;
    ConnectSession();
}

// Only puts the hero into the model and makes no template row. A test that needs the template's
// name or colour calls AddHeroRow with the same templateId.
std::shared_ptr<HeroVo> CraftPlacesTest::AddHero(int32_t index, int32_t templateId, int32_t pinjie) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->pinjie = pinjie;
    game().dataPool->heroModel->cells.push_back(h);
    return h;
}

StaticHeroVo& CraftPlacesTest::AddHeroRow(int32_t templateId, int32_t color, int32_t gender, int32_t tjg) {
    StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
    r.templeteId = templateId;
    r.heroName = "英雄" + std::to_string(templateId);
    r.shortName = r.heroName;
    r.color = color;
    r.gender = gender;
    r.tjg = tjg;
    return r;
}

// The texts and the icon are derived from the id, so a test can tell which item a label shows: id
// 7 gives 物品7, 说明7 and item_7.
void CraftPlacesTest::AddItem(int32_t id, int32_t subType, int32_t product, int32_t lianzhiNum) {
    StaticItemVo& r = tables.staticItemPool->datapool.emplace_back();
    r.recordId = id;
    r.subType = subType;
    r.itemId = product;
    r.lianzhiNum = lianzhiNum;
    r.name = "物品" + std::to_string(id);
    r.desc = "说明" + std::to_string(id);
    r.icon = "item_" + std::to_string(id);
}

// The row goes through TableCells as text, so a test row is parsed the way the row type reads its
// cells. The cells put level before tier, the reverse of the parameters: id 1, tier 2, level 3 and
// jinbi 400 give "1,3,2,6|100#14|7.5,400,10,5,10002". A comma inside atts would shift every cell
// after it.
void CraftPlacesTest::AddStatueRow(int32_t id, int32_t tier, int32_t level, int64_t jinbi, int32_t caoyao,
                                   const std::string& atts) {
    const std::string line = std::to_string(id) + "," + std::to_string(level) + "," + std::to_string(tier) + "," + atts +
                             "," + std::to_string(jinbi) + ",10," + std::to_string(caoyao) + ",10002";
    // The cells are views into line, so line must stay alive and unchanged until the row has been
    // built from them.
    std::vector<std::string_view> cells;
    for (size_t at = 0;;) {
        const size_t comma = line.find(',', at);
        // The last cell has no comma after it and takes the rest of the line, then the loop ends.
        cells.push_back(std::string_view(line).substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    tables.staticXinYangShenXiangPool->datapool.emplace_back(TableCells(cells));
}

// Each pair becomes an entry of its own, even when an id repeats. The bag indexes count up from
// 501, because index is raised before it is used.
void CraftPlacesTest::SetBag(const std::vector<std::pair<int32_t, int32_t>>& items) {
    nlohmann::json a = nlohmann::json::array();
    int32_t index = 500;
    for (const auto& [id, num] : items) a.push_back({{"a", ++index}, {"b", id}, {"c", num}});
    // The bag's own route is the hub's; its message still reaches the screens as event 1003.
    const nlohmann::json msg = {{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", a}};
    // The model is updated first, so it has taken in the message before the screens hear of it.
    game().dataPool->packageModel->Update(msg);
    Receive(msg);
}

void CraftPlacesTest::SetZhuanShen(int count) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHUANSHEN}, {"id", 1}, {"boss", false}, {"zhuanshen", count}, {"tasks", nlohmann::json::array()}});
}

// The levels fill the keys b to j in order. Missing ones are sent as 0 and those past the ninth
// are dropped: {3, 5} gives b 3, c 5 and 0 for d to j.
void CraftPlacesTest::ReceiveStatue(bool active, const std::vector<int32_t>& levels) {
    nlohmann::json m = {{"pd", XinYangShenXiangModel::kPd}, {"a", active}};
    const char* keys[] = {"b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (size_t k = 0; k < 9; ++k) m[keys[k]] = k < levels.size() ? levels[k] : 0;
    Receive(m);
}

nlohmann::json CraftPlacesTest::Slot(int32_t id, int32_t itemId, int64_t startTime, int32_t num) {
    return {{"id", id}, {"itemId", itemId}, {"exp", 0}, {"startTime", startTime}, {"num", num}};
}

void CraftPlacesTest::ReceiveSlots(const std::vector<nlohmann::json>& slots) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_LIANZHI}, {"lianzhis", slots}});
}

int64_t CraftPlacesTest::Now() { return game().dataPool->GetServerTime(); }

void CraftPlacesTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A fatal assertion leaves only this function; the calling test is marked failed but runs on.
    ASSERT_NE(go, nullptr) << path;
    testsupport::ClickListener(go);
}

std::string CraftPlacesTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    const plat::UILabel* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label gives a text that names the path, so a failed comparison shows
    // what was not found.
    return l ? l->text() : std::string("<no label at " + path + ">");
}

bool CraftPlacesTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // False stands for a missing object as well as for a hidden one.
    return go && go->activeInHierarchy();
}
