/*
 * Builds the scene the forge tests share: it registers the equipment feature, creates the
 * equipment models, points the progress and rebirth hooks at the fixture's own fields and connects
 * a session. The helpers then either write rows and role data directly or feed server messages
 * through Receive, which is how a test brings about a redraw.
 */
#include "ForgeFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/EquipFeature.h"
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
#include "support/EquipRows.h"
#include "support/RegisterFeatures.h"
#include "support/SceneSteps.h"

namespace {
// A function-local static outlives each fixture, so later tests can still read the slots copied at
// registration.
ForgeHooks& RegisteredHooks() {
    static ForgeHooks hooks;
    return hooks;
}
void RegisterForge() {
    testsupport::RegisterFeatures({{"equip", &RegisterEquipFeature}});
    // Must come after the registration that fills the slots; it is a copy because the live slots
    // are emptied for each test.
    RegisteredHooks() = ForgeHooks::hooks;
}
} // namespace

const ForgeHooks& ForgeTest::Registered() { return RegisteredHooks(); }

ForgeTest::ForgeTest() : PanelSceneTest({.registerFeature = &RegisterForge}) {
    DataPool& pool = *game().dataPool;
    pool.equipModel = pool.factories.equipModel();
    pool.equipJianDingModel = pool.factories.equipJianDingModel();
    pool.equipSaveModel = pool.factories.equipSaveModel();
    // These lambdas read the fields when called, so a test may change guaji or zhuanshen after
    // construction.
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return zhuanshen; };
    ConfigGameState::Get().zhuanshen = [this] { return zhuanshen; };
    pool.roleVo.roleId = "10001";
    pool.roleVo.level = 10;
    ForgeHooks::hooks.openEquipInfo = [this](const std::shared_ptr<EquipVo>& piece, bool) { detailOpened.push_back(piece); };
    RongLianEquip::ShowEquip = true;
    testsupport::MakeTables(tables.staticEquipPool, tables.staticEquipTaoZhuangPool, tables.staticEquipJianDingPool);
    ConnectSession();
}

ForgeTest::~ForgeTest() {
    // The lambda in this slot captured the fixture, so it must not stay behind when the fixture is
    // gone.
    ConfigGameState::Get().zhuanshen = nullptr;
    RongLianEquip::ShowEquip = true;
}

EquipModel& ForgeTest::model() { return *game().dataPool->equipModel; }

StaticEquipVo& ForgeTest::Row(int32_t id, int32_t wareType, int32_t color, int32_t set, int32_t zhuangdeng, int32_t zs) {
    StaticEquipVo& r = testsupport::AddEquipRow(tables, id, wareType, color, set, zhuangdeng, "装备" + std::to_string(id));
    r.zhuanshen = zs;
    return r;
}

// Adds a price row and also moves the role to that level. Rows pile up, so a test that wants
// another price for the same level clears the pool first.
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

void ForgeTest::Waiting(const std::vector<nlohmann::json>& pieces) {
    // Starts as an explicit array so that no pieces gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : pieces) list.push_back(p);
    Receive({{"pd", EquipJianDingModel::kPd}, {"equips", list}});
}

void ForgeTest::RongLian(int value) { game().dataPool->roleVo.ronglian = value; }

bool ForgeTest::IsOpen(PANEL_ID id) const {
    // A panel being destroyed may still be found by its id, so both checks are needed.
    plat::GameObject* go = ui->GetPanelById(id);
    return go && !go->IsDestroying();
}
