/*
 * Builds the scene in which the camp war tests run. The constructor registers the features, fills
 * the data pool and the static tables by hand, puts the server clock inside the war and connects a
 * session. Tests then add heroes and tasks, feed in messages built by War, and look at the result
 * through Text and Active. The hero and task tables start empty, so a hero or task exists for a
 * test only after Own or AddTask has made it.
 */
#include "CampWarFixture.h"

#include <memory>

#include "battle/BattleFeature.h"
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
#include "pvp/campwar/model/ZhenYingModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterCampWarScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    // the match replays play in the shared battle view
    RegisterBattleFeature(FeaturePhase::Components);
    // the camp shop's cells and its pd 1052 belong to the general shop; the live board holds the
    // chat strip
    testsupport::RegisterFeatures(
        testsupport::Join({ClientLayer::shop(), ClientLayer::social(), ClientLayer::pvp()}));
}
} // namespace

CampWarTest::CampWarTest()
    : PanelSceneTest({.registerFeature = &RegisterCampWarScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    // The factory must already be set when this body runs, so the scene's registration has to come
    // first.
    pool.zhenYingModel = pool.factories.zhenYingModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    pool.heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
    pool.roleVo.roleId = "me";
    pool.roleVo.level = 60;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    tables.staticSkillPool = std::make_unique<StaticSkillPool>();
    tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
    tables.staticZhenYingZhanTaskPool = std::make_unique<StaticZhenYingZhanTaskPool>();
    tables.staticZhenYingListPool = std::make_unique<StaticZhenYingListPool>();
    // War names camps 0 and 3 in p and q, so both need a row here. Camp 3, for example, gets the
    // icon emozu and the single line talk3.
    for (int id : {0, 3}) {
        StaticZhenYingListVo& camp = tables.staticZhenYingListPool->datapool.emplace_back();
        camp.id = id;
        camp.icon = id == 0 ? "renzu" : "emozu";
        camp.talks = {"talk" + std::to_string(id)};
    }
    // One hour past kStart lies inside the eight days War gives the war, so a test that needs a
    // time before or after it must move the clock itself.
    Now(kStart + 3600000);
    ConnectSession();
}

// HubReads is shared by the whole process. Assigning a fresh value drops what this test's model
// published there, so the next test cannot read a war that is gone.
CampWarTest::~CampWarTest() { HubReads::Get() = HubReads(); }

ZhenYingModel& CampWarTest::model() { return *game().dataPool->zhenYingModel; }

void CampWarTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

// Starts from a full set of keys and lets edit overwrite or add single ones: an edit of b1 to 3
// replaces the default -1 and leaves the rest alone. Keys can be replaced but not removed, so only
// keys absent here, such as u and v, can be tested as missing.
nlohmann::json CampWarTest::War(int day, const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", ZhenYingModel::kPdData}, {"a1", false}, {"b1", -1}, {"c1", 0}, {"d1", 0}, {"e1", 0}, {"f1", 0}, {"g1", 0},
                        {"h1", 0}, {"i1", 0}, {"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0},
                        {"h", 0}, {"i", 0}, {"j", 0}, {"k", 0}, {"l", 0}, {"m", 0}, {"n", kStart},
                        {"o", kStart + 8 * kDay}, {"p", 0}, {"q", 3}, {"r", day}, {"s", nlohmann::json::array()},
                        {"t", nlohmann::json::array()}};
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

// Adds the owned hero and its template row together. The returned reference stays valid because
// the model's cells share ownership of the hero. Every call appends a row, so two heroes of one
// template leave two rows with the same id.
HeroVo& CampWarTest::Own(int32_t index, int32_t templateId, bool mainRole) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->isMainRole = mainRole;
    game().dataPool->heroModel->cells.push_back(h);
    StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
    r.templeteId = templateId;
    r.color = 4;
    r.heroName = "英雄" + std::to_string(templateId);
    r.shortName = "h" + std::to_string(templateId);
    r.icon = "icon" + std::to_string(templateId);
    return *h;
}

void CampWarTest::AddTask(int32_t id, int32_t target, const std::string& reward, const std::string& desc) {
    StaticZhenYingZhanTaskVo& t = tables.staticZhenYingZhanTaskPool->datapool.emplace_back();
    t.id = id;
    t.targetNum = target;
    t.reward = reward;
    t.desc = desc;
}

void CampWarTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

// A missing object or label gives a text that holds the path, so a failed comparison shows which
// lookup went wrong.
std::string CampWarTest::Text(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    return l ? l->text() : "<none at " + path + ">";
}

// A missing object counts as inactive, so false does not tell hidden from absent.
bool CampWarTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    return go && go->activeInHierarchy();
}
