#include "ForgeFixture.h"

#include <filesystem>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/RegisterEquip.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticEquipJianDingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "support/StartupGame.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/UiRegistration.h"

namespace {

plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}

} // namespace

ForgeTest::ForgeTest() : cache(FilesThenRes(files)), driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        plat::ComponentRegistry::Global().Register<ForgeSceneManager>();
        RegisterEquipComponents(plat::ComponentRegistry::Global());
        RegisterEquipFeature();
        return true;
    }();
    (void)registered;
    DataPool& pool = *game().dataPool;
    for (const auto& reg : DataPool::featureRegistrations) reg(pool);
    pool.equipModel = pool.factories.equipModel();
    pool.equipJianDingModel = pool.factories.equipJianDingModel();
    pool.equipSaveModel = pool.factories.equipSaveModel();
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return zhuanshen; };
    ConfigGameState::Get().zhuanshen = [this] { return zhuanshen; };
    pool.roleVo.roleId = "10001";
    pool.roleVo.level = 10;
    ForgeHooks::hooks = {};
    ForgeHooks::hooks.openEquipInfo = [this](const std::shared_ptr<EquipVo>& piece, bool) { detailOpened.push_back(piece); };
    RongLianEquip::ShowEquip = true;
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders());
    UIManager::hooks = {};
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    center = runtime().Create("Center", root);
    ui = root->AddComponent<ForgeSceneManager>();
    ui->center = center;
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    tables.staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();
    tables.staticEquipJianDingPool = std::make_unique<StaticEquipJianDingPool>();
    Connect();
    session().AcceptOpen();
    Frame();
    session().ClearRequests();
}

ForgeTest::~ForgeTest() {
    ForgeHooks::hooks = {};
    ConfigGameState::Get().zhuanshen = nullptr;
    RongLianEquip::ShowEquip = true;
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
    UIManager::hooks = {};
}

EquipModel& ForgeTest::model() { return *game().dataPool->equipModel; }

StaticEquipVo& ForgeTest::Row(int32_t id, int32_t wareType, int32_t color, int32_t set, int32_t zhuangdeng, int32_t zs) {
    StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
    r.id = r.templateId = id;
    r.name = "装备" + std::to_string(id);
    r.wareType = wareType;
    r.warePos = wareType == 9 ? 7 : wareType;
    r.color = color;
    r.taozhuangId = set;
    r.zhuangdeng = zhuangdeng;
    r.zhuanshen = zs;
    return r;
}

void ForgeTest::Cost(int level, int ronglianzhi) {
    StaticEquipJianDingVo& r = tables.staticEquipJianDingPool->datapool.emplace_back();
    r.level = level;
    r.ronglianzhi = ronglianzhi;
    game().dataPool->roleVo.level = level;
}

nlohmann::json ForgeTest::Piece(int32_t index, int32_t templateId, bool locked) {
    return {{"suo", locked}, {"a", index}, {"b", templateId}, {"c", 1}, {"d", 2}, {"e", 0},
            {"f", 0},        {"g", 0},     {"h", 0},          {"atts", nlohmann::json::array()}};
}

void ForgeTest::Receive(const nlohmann::json& msg) {
    game().dataPool->AddServerData(msg.dump());
    Frame();
}

void ForgeTest::Waiting(const std::vector<nlohmann::json>& pieces) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : pieces) list.push_back(p);
    Receive({{"pd", 1072}, {"equips", list}});
}

void ForgeTest::RongLian(int value) { game().dataPool->roleVo.ronglian = value; }

void ForgeTest::AddStandIn(int panelId) {
    const std::string name(PanelIdName(panelId));
    files[std::string(PanelTemplateTable::TablePath(panelId))] =
        R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 }, { "type": "BasePanel", "panelIdString": ")" + name + R"(" } ] } })";
}

bool ForgeTest::IsOpen(PANEL_ID id) const {
    plat::GameObject* go = ui->GetPanelById(id);
    return go && !go->IsDestroying();
}

std::vector<nlohmann::json> ForgeTest::Sent(int pktId) {
    std::vector<nlohmann::json> out;
    for (const auto& j : session().RequestJson())
        if (j.value("pktId", -1) == pktId) out.push_back(j);
    return out;
}
