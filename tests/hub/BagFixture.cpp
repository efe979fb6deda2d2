#include "BagFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/RegisterBagParts.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticItemPool.h"
#include "support/StartupGame.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/rewards/RewardHooks.h"

namespace {

plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}

} // namespace

BagTest::BagTest() : cache(FilesThenRes(files)), driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        plat::ComponentRegistry::Global().Register<BagSceneManager>();
        RegisterBagParts(plat::ComponentRegistry::Global());
        return true;
    }();
    (void)registered;
    // The pool was made before the bag registered: give it the bag's rows and model now.
    DataPool& pool = *game().dataPool;
    for (const auto& reg : DataPool::featureRegistrations) reg(pool);
    pool.packageModel = pool.factories.packageModel();
    pool.roleVo.level = 10;
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders()); // list rows load through the asset loader
    UIManager::hooks = {};
    RewardHooks::hooks = {};
    InstallBagHooks();
    BagHooks::hooks = {};
    BuyPanel::datiboxType = BuyPanel::datiboxNum = 0;
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    center = runtime().Create("Center", root);
    ui = root->AddComponent<BagSceneManager>();
    ui->center = center;
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    Connect();
    session().AcceptOpen();
    Frame();
    session().ClearRequests();
}

BagTest::~BagTest() {
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
    BagHooks::hooks = {};
    UIManager::hooks = {};
    RewardHooks::hooks = {};
}

PackageModel& BagTest::bag() { return *game().dataPool->packageModel; }

void BagTest::Receive(const std::string& text) {
    game().dataPool->AddServerData(text);
    Frame();
}

StaticItemVo& BagTest::AddItem(int32_t id, int32_t subType, bool canUse, int32_t useLevel) {
    StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
    row.recordId = id;
    row.subType = subType;
    row.canUse = canUse;
    row.useLevel = useLevel;
    row.name = "物品" + std::to_string(id);
    row.desc = "说明" + std::to_string(id);
    row.color = 3;
    return row;
}

void BagTest::AddStandIn(int panelId) {
    const std::string name(PanelIdName(panelId));
    files[std::string(PanelTemplateTable::TablePath(panelId))] =
        R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 }, { "type": "BasePanel", "panelIdString": ")" + name + R"(" } ] } })";
}

std::vector<int> BagTest::OpenIds() const {
    std::vector<int> ids;
    for (const auto& ref : ui->goList)
        if (ref) ids.push_back(ref->GetComponent<BasePanel>()->intPanelId);
    return ids;
}
