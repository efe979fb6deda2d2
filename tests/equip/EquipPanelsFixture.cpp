/*
 * Builds the scene in which the equipment panels are tested and offers short helpers to fill it.
 * The constructor lays out tables, player models, role values and hooks first and connects the
 * session last, so that everything is in place before the first frame. The helpers write straight
 * into those tables and models without sending messages, so a test normally prepares its data
 * before it opens a panel.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "support/EquipRows.h"
#include "support/SceneSteps.h"

namespace {
// Runs the Components phase alone, wrapped in a function without arguments because the scene takes
// a plain function pointer.
void RegisterPanels() { RegisterEquipFeature(FeaturePhase::Components); }
} // namespace

EquipPanelsTest::EquipPanelsTest() : PanelSceneTest({.registerFeature = &RegisterPanels, .openFrames = 0}) {
    ui->answerConfirms = false; // the screens' own dialogs open
    // AddRow and AddPrices dereference these pools, so they have to exist before a derived
    // constructor calls either.
    testsupport::MakeTables(tables.staticEquipPool, tables.staticEquipStrengPool, tables.staticEquipTaoZhuangPool);

    DataPool& pool = *game().dataPool;
    pool.equipModel = MakeOwnedService<EquipModel>();
    pool.equipJianDingModel = MakeOwnedService<EquipJianDingModel>();
    pool.equipSaveModel = MakeOwnedService<EquipSaveModel>();
    pool.roleVo.level = 50;
    pool.roleVo.gold = 1000000;
    pool.roleVo.rmb = 10000;
    // Points at the fixture's own member, so heroes added later by a test are found as well.
    EquipHeroSource::current = &heroes;
    // The hooks capture the fixture and read its fields at each call, so a test can change
    // discount or guajiLevel while a panel is open.
    EquipPanelUi::hooks.equipStreng9Zhe = [this] { return discount; };
    EquipPanelUi::hooks.guajiLevel = [this] { return guajiLevel; };
    EquipPanelUi::hooks.zhuanshen = [] { return 0; };
    EquipPanelUi::hooks.playSound = [this](const std::string& s) { sounds.push_back(s); };
    EquipPanelUi::hooks.reportCoinTrade = [this](const std::string& t, const std::string& c, int64_t a, int64_t b) {
        reports.push_back({t, c, a, b});
    };
    EquipPanelUi::hooks.onPurchase = [](const std::string&, int, int) {};

    Frame(0.0);
    ConnectSession(0.0);
}

EquipPanelsTest::~EquipPanelsTest() {
    // This body runs before the members are destroyed, so a hook called during the teardown still
    // finds sounds, reports and heroes alive.
    EndSceneRoot();
}

StaticEquipVo& EquipPanelsTest::AddRow(int id, int color, int wareType, int taozhuangId) {
    // Colour and wear type change places here: AddRow takes the colour first, AddEquipRow the wear
    // type.
    StaticEquipVo& r = testsupport::AddEquipRow(tables, id, wareType, color, taozhuangId, 5, "装备" + std::to_string(id));
    r.icon = "equip_" + std::to_string(id);
    r.desc1 = "入门装备";
    r.desc = "铁匠铺的学徒作品";
    return r;
}

void EquipPanelsTest::AddPrices(int from, int to, int gold, int rmb) {
    // Both ends are included, so 11 to 15 makes five rows. Rows are appended to those already
    // there; call ClearPrices first to replace them.
    for (int l = from; l <= to; ++l) {
        StaticStrengPriceVo& p = tables.staticEquipStrengPool->datapool.emplace_back();
        p.level = l;
        p.needGold = gold;
        p.xilianRmb = rmb;
    }
}

void EquipPanelsTest::ClearPrices() { tables.staticEquipStrengPool->datapool.clear(); }

// The piece belongs to no bag or hero yet. Its fields are set directly and not through Update, so
// no combat power is calculated from the attributes.
std::shared_ptr<EquipVo> EquipPanelsTest::Piece(int index, int tpl, int strengLevel) {
    auto vo = std::make_shared<EquipVo>();
    vo->index = index;
    vo->equipTemlateId = tpl;
    vo->strengLevel = strengLevel;
    vo->attributes = {{35, 100}, {2, 40}};
    return vo;
}

std::shared_ptr<EquipVo> EquipPanelsTest::BagPiece(int index, int tpl, int strengLevel) {
    auto vo = Piece(index, tpl, strengLevel);
    // Goes in without a message, so no package change is reported.
    Model().items.push_back(vo);
    return vo;
}

EquipHeroSource::Hero& EquipPanelsTest::AddHero(int index, std::vector<std::shared_ptr<EquipVo>> worn) {
    EquipHeroSource::Hero& h = heroes.heroes.emplace_back();
    h.index = index;
    // Only the list is moved; the pieces stay shared with the caller, who can go on changing them.
    h.equips = std::move(worn);
    return h;
}

bool EquipPanelsTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    // A path that does not exist counts as inactive too, so a false result alone does not prove
    // that the object is there.
    return go && go->activeInHierarchy();
}

void EquipPanelsTest::SetGold(long long g) { game().dataPool->roleVo.gold = g; }
void EquipPanelsTest::SetLevel(int l) { game().dataPool->roleVo.level = l; }
void EquipPanelsTest::SetRmb(int r) { game().dataPool->roleVo.rmb = r; }
EquipModel& EquipPanelsTest::Model() { return *game().dataPool->equipModel; }
