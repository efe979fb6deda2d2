/*
 * Sets up the scene that the artifact tests share and gives them short ways to fill it. The
 * constructor registers the features, creates the models and empty tables, adds the main role and
 * connects the session. After that, the Add methods write table rows directly, while the Receive
 * methods build server messages and deliver them through the same entry point, so the models are
 * filled by their own parsing. Click, Text and Active then act on or read the panels by object
 * path.
 */
#include "ArtifactFixture.h"

#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "herocraft/awaken/JueXingModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiCostExpPool.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/RegisterFeatures.h"

namespace {
void Register() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::herocraft());
}
} // namespace

// The body calls the pool's factories, so registration has to have filled them by then; that is
// why Register is handed to the base class.
ArtifactTest::ArtifactTest() : PanelSceneTest({.registerFeature = &Register}) {
    DataPool& pool = *game().dataPool;
    pool.shenQiModel = pool.factories.shenQiModel();
    pool.jueXingModel = pool.factories.jueXingModel();
    pool.zhuanShenModel = pool.factories.zhuanShenModel();
    // Has to exist before the AddHero call below, which appends to its cells.
    pool.heroModel = MakeOwnedService<HeroModel>();
    // The report is shared by the whole process, so it is cleared on both construction and
    // destruction to keep tests from seeing each other's entries.
    ShenQiSpendReport::Clear();
    // The Add methods dereference these table pointers, so no row can be added before this.
    testsupport::MakeTables(tables.staticShenQiPool, tables.staticShenQiLevelPool, tables.staticShenQiCostExpPool,
                            tables.staticShenQiShuXingPool, tables.staticShenQiTaskPool, tables.staticHeroPool,
                            tables.staticSkillPool, tables.staticJueXingPool, tables.staticPiFuPool);
    auto role = AddHero(1, ShenQiModel::kMainRole);
    role->isMainRole = true;
    SetRole(150, 800, 800);
    ConnectSession();
}

ArtifactTest::~ArtifactTest() {
    ShenQiSpendReport::Clear();
}

ShenQiModel& ArtifactTest::model() { return *game().dataPool->shenQiModel; }
JueXingModel& ArtifactTest::awaken() { return *game().dataPool->jueXingModel; }

// Writes the role's values directly, without a message, so nothing is announced to panels from
// here.
void ArtifactTest::SetRole(int level, int shards, int bond) {
    RoleVo& r = game().dataPool->roleVo;
    r.level = level;
    r.shenqiSuiPian = shards;
    r.jiban = bond;
    r.roleName = "沙盒勇者";
}

std::shared_ptr<HeroVo> ArtifactTest::AddHero(int32_t index, int32_t templateId, int32_t pinjie, int32_t zhanli) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->pinjie = pinjie;
    h->zhanli = zhanli;
    // The model and the caller share one object, so later edits by a test are seen by the model.
    // Nothing checks for a repeated index.
    game().dataPool->heroModel->cells.push_back(h);
    return h;
}

// Finish with the returned row before adding another to the same table, since growing the
// container may move it.
StaticHeroVo& ArtifactTest::AddHeroRow(int32_t templateId, int32_t zhongzu) {
    StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
    r.templeteId = templateId;
    r.heroName = "英雄" + std::to_string(templateId);
    r.shortName = r.heroName;
    r.zhongzu = zhongzu;
    r.color = 5;
    return r;
}

StaticShenQiVo& ArtifactTest::AddArtifact(int32_t templateId, const std::vector<int32_t>& tasks, int32_t jihuoCost) {
    StaticShenQiVo& r = tables.staticShenQiPool->datapool.emplace_back();
    r.templateId = templateId;
    r.name = "神器" + std::to_string(templateId);
    r.task = tasks;
    r.jihuoCost = jihuoCost;
    r.shuaxinCost = 100;
    return r;
}

void ArtifactTest::AddLevels(int32_t from, int32_t to, int32_t costS, int32_t costJ) {
    // The upper bound is left out: from 1 to 4 adds levels 1, 2 and 3, with wugong 50, 100 and
    // 150. Equal bounds add nothing.
    for (int32_t l = from; l < to; ++l) {
        StaticShenQiLevelVo& r = tables.staticShenQiLevelPool->datapool.emplace_back();
        r.level = l;
        r.wugong = 50 * l;
        r.costSuiPian = costS;
        r.costJiBan = costJ;
    }
}

void ArtifactTest::AddTask(int32_t id, int32_t target) {
    StaticShenQiTaskVo& r = tables.staticShenQiTaskPool->datapool.emplace_back();
    r.id = id;
    r.target = target;
    r.desc = "任务" + std::to_string(id);
}

void ArtifactTest::AddCostExp(int32_t level, int32_t needExp) {
    StaticShenQiCostExpVo& r = tables.staticShenQiCostExpPool->datapool.emplace_back();
    r.level = level;
    r.needExp = needExp;
}

void ArtifactTest::AddJueXing(int32_t heroId, int32_t taskId, int32_t addPercent) {
    StaticJueXingVo& r = tables.staticJueXingPool->datapool.emplace_back();
    r.heroId = heroId;
    r.taskId = taskId;
    r.addPercent = addPercent;
    r.name = "觉醒" + std::to_string(heroId);
}

nlohmann::json ArtifactTest::Vo(int32_t id, const std::vector<std::pair<int, int>>& parts, int32_t level, int32_t exp) {
    nlohmann::json e = {{"a", id}, {"j", level}, {"k", exp}};
    // The keys come in pairs, type first and then level, which is why the letters are not in
    // alphabetical order.
    const char* keys[] = {"c", "b", "e", "d", "g", "f", "i", "h"};
    for (size_t i = 0; i < 4; ++i) {
        // A message has four parts. Missing ones become type 35 at level 1, and extra ones are
        // ignored. With the single part {7, 3}, c is 7 and b is 3, while e, g and i are 35 and d,
        // f and h are 1.
        const auto [type, lv] = i < parts.size() ? parts[i] : std::pair<int, int>{35, 1};
        e[keys[2 * i]] = type;
        e[keys[2 * i + 1]] = lv;
    }
    return e;
}

void ArtifactTest::ReceiveShenQi(const std::vector<nlohmann::json>& vos) {
    Receive(nlohmann::json{{"pd", ShenQiModel::kPd}, {"shenqis", vos}});
}

void ArtifactTest::ReceiveTask(int32_t id, const std::vector<std::pair<int, int>>& rows) {
    nlohmann::json tasks = nlohmann::json::array();
    for (const auto& [a, b] : rows) tasks.push_back({{"a", a}, {"b", b}, {"c", 0}});
    Receive(nlohmann::json{{"pd", ShenQiModel::kTaskPd}, {"id", id}, {"tasks", tasks}});
}

void ArtifactTest::ReceiveMain(int32_t nowUseId) {
    // Three artifacts are sent, with ids 1 to 3 at levels 1 to 3 and default parts. The id in use
    // is passed on unchecked, so it may be one that is not in the list.
    Receive(nlohmann::json{{"pd", ShenQiModel::kMainPd}, {"nowUseId", nowUseId},
                           {"shenqis", {Vo(1, {}, 1), Vo(2, {}, 2), Vo(3, {}, 3)}}});
}

void ArtifactTest::ReceiveJueXing(int32_t id, int32_t taskId, int32_t num, const std::vector<int32_t>& heros) {
    // Here the task is a single object, not an array as in ReceiveTask.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_JUEXING}, {"task", {{"a", taskId}, {"b", num}, {"c", 0}}}, {"id", id}, {"heros", heros}});
}

void ArtifactTest::SetZhuanShen(int count) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHUANSHEN}, {"id", 1}, {"boss", false}, {"zhuanshen", count}, {"tasks", nlohmann::json::array()}});
}

void ArtifactTest::Click(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A failed ASSERT leaves only this method, so the calling test carries on after a missing
    // path.
    ASSERT_NE(go, nullptr) << path;
    testsupport::ClickListener(go);
}

std::string ArtifactTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    const plat::UILabel* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label returns a text that names the path, so a failed comparison shows
    // what was not found.
    return l ? l->text() : std::string("<no label at " + path + ">");
}

bool ArtifactTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A missing object also counts as inactive, so a false result does not prove that the path
    // exists. A hidden parent makes it false as well.
    return go && go->activeInHierarchy();
}
