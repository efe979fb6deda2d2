/*
 * Sets up the hub tests: a filled data pool and tables first, then, when a test calls StartScene,
 * a scene with the main screen in it. Building the scene separately lets a test change the data
 * before the main screen reads it. The hub's read values and the red point manager are shared by
 * all tests, so they are reset both before and after each one. The accessors look things up anew
 * on each call and give nullptr where there is no scene or main screen.
 */
#include "HubFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelHooks.h"
#include "hub/RoleResPanel.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "support/RegisterFeatures.h"

HubTest::HubTest()
    : PanelSceneTest({.registerFeature =
                          [] {
                              testsupport::RegisterFeatures(
                                  testsupport::Join({ClientLayer::hero(), ClientLayer::battle(), ClientLayer::hub()}));
                          },
                      .templatesAsAssets = true,
                      .sceneRoot = false}) {
    hub = HubReads();
    *RedPointManager::Instance() = RedPointManager();
    DataPool& p = pool();
    p.equipModel = MakeOwnedService<EquipModel>();
    p.equipJianDingModel = MakeOwnedService<EquipJianDingModel>();
    p.heroModel = MakeOwnedService<HeroModel>();
    // Created only if missing, unlike the models above, which are replaced.
    if (!p.openSystemModel) p.openSystemModel = MakeOwnedService<OpenSystemModel>();
    p.roleVo.roleId = "10001";
    p.roleVo.roleName = "勇者";
    p.roleVo.level = 10;
    p.roleVo.guideId = 4;
    game().loginName = "acc";
    game().serverVo.serverId = 7;
    testsupport::MakeTables(tables.staticEquipPool, tables.staticHeroPool, tables.staticAchievementPool);
    // Every tip has a row (a tip without one never shows), passed at any progress and reported
    // later, so the tests' own rule alone decides what shows.
    tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
    for (int id = 1; id <= 140; ++id) {
        StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
        row.id = id;
        row.desc = "提示" + std::to_string(id);
        row.level = -1;
        row.repeatLevel = 1;
    }
}

HubTest::~HubTest() {
    // A test may have destroyed the root already; the reference tells, while the plain pointer
    // cannot. The frame lets the teardown finish before the shared state is reset.
    if (root && rootRef.Alive()) runtime().Destroy(root);
    Frame();
    hub = HubReads();
    *RedPointManager::Instance() = RedPointManager();
}

DataPool& HubTest::pool() const { return *DataPool::instance; }

void HubTest::StartScene() {
    root = runtime().Create("UIRoot");
    rootRef = plat::ObjRef(root);
    // Kept inactive until center and bottom are set, so that the manager does not start without
    // them.
    root->SetActive(false);
    plat::GameObject* center = runtime().Create("Center", root);
    plat::GameObject* bottom = runtime().Create("Bottom", root);
    bottom->SetLocalPosition({0, -640, 0});
    ui = root->AddComponent<RecordingMainSceneManager>();
    ui->center = center;
    ui->bottom = bottom;
    root->SetActive(true);
    // The manager starts, then the main screen, then the bars it attached.
    for (int i = 0; i < 3; ++i) Step();
}

// Does nothing without a scene, so it can be called twice. Clearing root also keeps the destructor
// from destroying it again, and clearing ui makes main() give nullptr.
void HubTest::EndScene() {
    if (!root) return;
    if (rootRef.Alive()) runtime().Destroy(root);
    root = nullptr;
    ui = nullptr;
    Step();
}

// Takes the message by value, so setting "pd" leaves the caller's copy as it was. Listeners get a
// pointer to this local copy, valid only during the call.
void HubTest::Raise(int pd, nlohmann::json msg) {
    msg["pd"] = pd;
    // The cast decides the type the event carries; a listener that asks for const nlohmann::json*
    // would not match a json*.
    EventCenter::instance->CallEvent(pd, static_cast<const nlohmann::json*>(&msg));
}

MainPanel* HubTest::main() const {
    plat::GameObject* go = ui ? ui->GetPanelById(PANEL_ID::MainPanel) : nullptr;
    return go ? go->GetComponent<MainPanel>() : nullptr;
}

MainDownPanel* HubTest::bar() const { return MainDownPanel::instance; }

RoleResPanel* HubTest::res() const {
    plat::GameObject* go = Find("RoleResPanel");
    return go ? go->GetComponent<RoleResPanel>() : nullptr;
}

// The path starts below the main screen's own object, so nothing outside that screen can be found
// with it.
plat::GameObject* HubTest::Find(const std::string& pathFromMain) const {
    MainPanel* m = main();
    return m ? m->gameObject()->Find(pathFromMain) : nullptr;
}
