#include "HeroFixture.h"

#include <filesystem>
#include <fstream>

#include "core/AssetSource.h"
#include "core/localStorage.h"
#include "startup/BundleResManager.h"
#include "hero/HeroComponents.h"
#include "platform/anim/SkeletonData.h"
#include "platform/runtime/NamedAssets.h"
#include "hero/RegisterHero.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/PanelLoader.h"

namespace {

plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}

} // namespace

HeroTest::HeroTest()
    : folders(std::filesystem::path(CLIENT_SOURCE_DIR) / "res", dataDir()), cache(FilesThenRes(files)),
      driver(runtime(), [this] { Step(); }) {
    localStorage::Install(&folders);
    // Row templates come through the bundle manager, which must read this test's folders.
    BundleResManager::Init(&folders);
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    RegisterHero();
    PanelLoader::SetCache(&cache);
    AssetSource::Install({nullptr, [this](const std::string& path) { return cache.Load(path); }});
    plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path, std::ios::binary);
        if (!in) return nullptr;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return plat::SkeletonData::Parse(text, 1, path);
    });
    UIManager::hooks = {};
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    root = runtime().Create("UIRoot");
    plat::GameObject* center = runtime().Create("Center", root);
    ui = root->AddComponent<HeroTestUi>();
    ui->center = center;

    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    auto addHero = [&](int id, const std::string& name, int color, int zhongzu) {
        StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
        row.templeteId = id;
        row.heroName = name;
        row.shortName = name;
        row.color = color;
        row.zhongzu = zhongzu;
        row.type = id == 80000001 ? 0 : 1;
        row.icon = "hero_" + std::to_string(id);
    };
    addHero(80000001, "主角", 6, 0);
    addHero(10009, "青岚·暮色", 5, 1);
    addHero(10001, "青岚", 5, 1);
    addHero(10002, "赤羽", 5, 2);
    addHero(10003, "墨川", 4, 3);
    addHero(10004, "白芷", 4, 4);
    addHero(10005, "石岩", 3, 5);
    addHero(10006, "苏铃", 3, 6);
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    StaticPiFuVo& skin = tables.staticPiFuPool->datapool.emplace_back();
    skin.heroId = 10001;
    skin.pifuId = 2;
    skin.templateId = 10009;
    skin.icon = "pifu_10001_2";
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    for (int kind = 1; kind <= 9; ++kind) {
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        row.id = 30000 + kind;
        row.wareType = kind;
    }
    pool = std::make_unique<DataPool>();
}

HeroTest::~HeroTest() {
    pool.reset();
    PanelLoader::SetCache(nullptr);
    localStorage::Install(nullptr);
    BundleResManager::UnloadAll(false);
    BundleResManager::Init(nullptr);
    AssetSource::Install({});
    plat::NamedAssets<plat::SkeletonData>::SetLoader(nullptr);
    plat::NamedAssets<plat::SkeletonData>::Clear();
    UIManager::hooks = {};
}

nlohmann::json HeroTest::Hero(int index, int templateId, const nlohmann::json& extra) {
    nlohmann::json h = {{"templateId", templateId}, {"index", index}, {"level", 10}, {"exp", 0}, {"nextExp", 100}};
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili",
                          "addtizi", "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing",
                          "cri", "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang",
                          "diankang", "guangkang", "ankang", "pinjie", "jibanLevel", "shifalv", "savePageIndex", "zhanli"})
        h[k] = 10;
    h["star"] = 3;
    h["pinjie"] = 1;
    h["isMainRole"] = templateId == 80000001;
    h["suo"] = false;
    h["equips"] = nlohmann::json::array();
    h["skills"] = nlohmann::json::array({nlohmann::json{{"a", 1001}, {"b", 1}, {"c", true}}});
    h["zhuDongSkills"] = nlohmann::json::array();
    h["beiDongSkills"] = nlohmann::json::array();
    for (const auto& [k, v] : extra.items()) {
        if (v.is_null()) h.erase(k);
        else h[k] = v;
    }
    return h;
}

void HeroTest::Push(const nlohmann::json& msg) { pool->UpdateModels(msg.dump()); }

void HeroTest::PushHeroes(const std::vector<nlohmann::json>& heroes, int rId) {
    Push({{"pd", 1025}, {"rId", rId}, {"heros", nlohmann::json(heroes)}});
}

void HeroTest::PushLineUp(const std::vector<int>& slots) {
    Push({{"pd", 1047}, {"buzhen", slots}, {"arys", nlohmann::json::array()}});
}

HeroModel& HeroTest::model() { return *pool->heroModel; }

void HeroTest::Step(double dt) {
    runtime().Frame(dt);
    timeLine.Update();
}

void HeroTest::AdvanceTime(double seconds) {
    while (seconds > 1e-9) {
        const double dt = seconds < kFrame ? seconds : kFrame;
        Step(dt);
        seconds -= dt;
    }
}
