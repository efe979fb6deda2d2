#include "EquipPanelsFixture.h"

#include <filesystem>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/cells/RegisterEquipPanels.h"
#include "equip/info/EquipPanelEnv.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "support/StartupGame.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"

namespace {
plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}
} // namespace

EquipPanelsTest::EquipPanelsTest() : cache(FilesThenRes(files)), driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        plat::ComponentRegistry::Global().Register<EquipSceneManager>();
        RegisterEquipPanels(plat::ComponentRegistry::Global());
        return true;
    }();
    (void)registered;
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders());
    UIManager::hooks = {};
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    plat::GameObject* center = runtime().Create("Center", root);
    ui = root->AddComponent<EquipSceneManager>();
    ui->center = center;

    tables = std::make_unique<StaticDataPool>([](const std::string&) { return std::nullopt; });
    tables->staticEquipPool = std::make_unique<StaticEquipPool>();
    tables->staticEquipStrengPool = std::make_unique<StaticEquipStrengPool>();
    tables->staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();

    DataPool& pool = *game().dataPool;
    pool.equipModel = MakeOwnedService<EquipModel>();
    pool.equipJianDingModel = MakeOwnedService<EquipJianDingModel>();
    pool.equipSaveModel = MakeOwnedService<EquipSaveModel>();
    pool.roleVo.level = 50;
    pool.roleVo.gold = 1000000;
    pool.roleVo.rmb = 10000;
    EquipHeroSource::current = &heroes;
    EquipPanelEnv::hooks = {};
    EquipPanelEnv::hooks.equipStreng9Zhe = [this] { return discount; };
    EquipPanelEnv::hooks.guajiLevel = [this] { return guajiLevel; };
    EquipPanelEnv::hooks.zhuanshen = [] { return 0; };
    EquipPanelEnv::hooks.playSound = [this](const std::string& s) { sounds.push_back(s); };
    EquipPanelEnv::hooks.reportCoinTrade = [this](const std::string& t, const std::string& c, int64_t a, int64_t b) {
        reports.push_back({t, c, a, b});
    };
    EquipPanelEnv::hooks.onPurchase = [](const std::string&, int, int) {};

    Frame(0.0);
    Connect();
    session().AcceptOpen();
    Frame(0.0);
    session().ClearRequests();
}

EquipPanelsTest::~EquipPanelsTest() {
    runtime().Destroy(ui->gameObject());
    Frame(0.0);
    EquipHeroSource::current = nullptr;
    EquipPanelEnv::hooks = {};
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
}

StaticEquipVo& EquipPanelsTest::AddRow(int id, int color, int wareType, int taozhuangId) {
    StaticEquipVo& r = tables->staticEquipPool->datapool.emplace_back();
    r.id = r.templateId = id;
    r.name = "装备" + std::to_string(id);
    r.icon = "equip_" + std::to_string(id);
    r.color = color;
    r.wareType = wareType;
    r.warePos = wareType == 9 ? 7 : wareType;
    r.taozhuangId = taozhuangId;
    r.zhuangdeng = 5;
    r.desc1 = "入门装备";
    r.desc = "铁匠铺的学徒作品";
    return r;
}

void EquipPanelsTest::AddPrices(int from, int to, int gold, int rmb) {
    for (int l = from; l <= to; ++l) {
        StaticStrengPriceVo& p = tables->staticEquipStrengPool->datapool.emplace_back();
        p.level = l;
        p.needGold = gold;
        p.xilianRmb = rmb;
    }
}

void EquipPanelsTest::ClearPrices() { tables->staticEquipStrengPool->datapool.clear(); }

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
    Model().items.push_back(vo);
    return vo;
}

EquipHeroSource::Hero& EquipPanelsTest::AddHero(int index, std::vector<std::shared_ptr<EquipVo>> worn) {
    EquipHeroSource::Hero& h = heroes.heroes.emplace_back();
    h.index = index;
    h.equips = std::move(worn);
    return h;
}

bool EquipPanelsTest::Active(const std::string& path) {
    plat::GameObject* go = driver.Find(path);
    return go && go->activeInHierarchy();
}

std::vector<nlohmann::json> EquipPanelsTest::Sent(int pktId) {
    std::vector<nlohmann::json> out;
    for (auto& j : session().RequestJson())
        if (j.value("pktId", -999) == pktId) out.push_back(j);
    return out;
}

void EquipPanelsTest::SetGold(long long g) { game().dataPool->roleVo.gold = g; }
void EquipPanelsTest::SetLevel(int l) { game().dataPool->roleVo.level = l; }
void EquipPanelsTest::SetRmb(int r) { game().dataPool->roleVo.rmb = r; }
EquipModel& EquipPanelsTest::Model() { return *game().dataPool->equipModel; }

void EquipPanelsTest::AddStubPanel(int id) {
    const std::string name(PanelIdName(id));
    files[std::string(PanelTemplateTable::TablePath(id))] =
        R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 }, { "type": "BasePanel", "panelIdString": ")" + name + R"(", "useTween": false } ] } })";
}
