#include "BuZhenFixture.h"

#include <filesystem>

#include "battle/BattleComponents.h"
#include "battle/lineup/BuZhenVo.h"
#include "battle/lineup/RegisterBuZhen.h"
#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/HeroComponents.h"
#include "hero/model/HeroModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticHeroPool.h"
#include "support/StartupGame.h"
#include "ui/panels/PanelLoader.h"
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

BuZhenRegistered::BuZhenRegistered() { RegisterBuZhen(); }

BuZhenTest::BuZhenTest()
    : cache(FilesThenRes(files)), tables([](const std::string&) { return std::nullopt; }),
      driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        RegisterBattleComponents(plat::ComponentRegistry::Global());
        RegisterHeroComponents(plat::ComponentRegistry::Global());
        plat::ComponentRegistry::Global().Register<BuZhenSceneManager>();
        return true;
    }();
    (void)registered;
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders()); // list rows load through the bundle manager
    AssetSource::Install({{}, [this](const std::string& path) { return cache.Load(path); }});
    UIManager::hooks = {};
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    plat::GameObject* center = runtime().Create("Center", root);
    ui = root->AddComponent<BuZhenSceneManager>();
    ui->center = center;

    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    auto add = [&](int id, int color, int type, int zhongzu) {
        StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
        h.templeteId = id;
        h.heroName = h.shortName = "英雄" + std::to_string(id);
        h.color = color;
        h.type = type;
        h.zhongzu = zhongzu;
        h.icon = "hero_" + std::to_string(id);
    };
    add(80000001, 6, 0, 0);
    for (int i = 1; i <= 13; ++i) add(10000 + i, 1 + (i - 1) % 6, 1 + (i - 1) % 3, (i - 1) % 5);
    add(81000043, 6, 1, 0);
    game().dataPool->roleVo.roleId = "10001";
    game().dataPool->roleVo.roleName = "玩家";
    BuZhenVo::hooks = {};
    Frame(0.0);
    Connect();
    session().AcceptOpen();
    Frame(0.0);
    session().ClearRequests();
}

BuZhenTest::~BuZhenTest() {
    runtime().Destroy(ui->gameObject());
    Frame(0.0);
    BuZhenVo::hooks = {};
    AssetSource::Install({});
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
    UIManager::hooks = {};
}

nlohmann::json BuZhenTest::Hero(int index, int templateId, const nlohmann::json& extra) {
    nlohmann::json h = {{"templateId", templateId}, {"index", index}, {"level", 10}, {"exp", 0}, {"nextExp", 100}};
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili",
                          "addtizi", "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing",
                          "cri", "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang",
                          "diankang", "guangkang", "ankang", "jibanLevel", "shifalv", "savePageIndex", "zhanli"})
        h[k] = 10;
    h["star"] = 3;
    h["pinjie"] = 1;
    h["isMainRole"] = templateId == 80000001;
    h["suo"] = false;
    h["equips"] = nlohmann::json::array();
    h["skills"] = nlohmann::json::array();
    h["zhuDongSkills"] = nlohmann::json::array();
    h["beiDongSkills"] = nlohmann::json::array();
    for (const auto& [k, v] : extra.items()) {
        if (v.is_null()) h.erase(k);
        else h[k] = v;
    }
    return h;
}

void BuZhenTest::Push(const nlohmann::json& msg) { game().dataPool->UpdateModels(msg.dump()); }

void BuZhenTest::PushHeroes(const std::vector<nlohmann::json>& heroes, int rId) {
    Push({{"pd", 1025}, {"rId", rId}, {"heros", nlohmann::json(heroes)}});
}

void BuZhenTest::PushLineUp(const std::vector<int>& slots, const nlohmann::json& arys) {
    Push({{"pd", 1047}, {"buzhen", slots}, {"arys", arys}});
}

std::vector<nlohmann::json> BuZhenTest::Sent(int pktId) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& r : session().RequestJson())
        if (r.value("pktId", 0) == pktId) out.push_back(r);
    return out;
}

BuZhenVo& BuZhenTest::Vo() { return *game().dataPool->buzhenVo; }
HeroModel& BuZhenTest::Heroes() { return *game().dataPool->heroModel; }
