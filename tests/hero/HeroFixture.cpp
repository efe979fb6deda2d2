/*
 * Sets up the scene the hero tests share: static hero, skin and equipment tables, the registered
 * features and a skeleton loader that reads from the source tree. The constructor fills the tables
 * before a test body runs, so heroes pushed later find their rows. Pushed messages travel as JSON
 * text into the player data, and tests read the outcome through the model or the widgets. The
 * destructor resets the loader, which is set statically and would otherwise outlast the fixture.
 */
#include "HeroFixture.h"

#include <filesystem>
#include <fstream>

#include "core/FeatureRegistry.h"
#include "support/RegisterFeatures.h"
#include "platform/anim/SkeletonData.h"
#include "platform/runtime/NamedAssets.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "support/HeroRecords.h"

namespace {
void RegisterHeroScreens() {
    // The line-ups' reader, and the hub for the titles the hero screen shows.
    testsupport::RegisterFeatures(testsupport::Join({ClientLayer::hero(), ClientLayer::battle(), ClientLayer::hub()}));
}
} // namespace

HeroTest::HeroTest()
    : PanelSceneTest({.registerFeature = &RegisterHeroScreens, .templatesAsAssets = true}), events(*game().evt),
      timeLine(*game().timeLine), pool(game().dataPool) {
    ui->answerConfirms = false;
    // A file that can't be opened yields null, so a missing skeleton is reported to the asset
    // store and does not fail here. Binary mode hands Parse the bytes unchanged.
    plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path, std::ios::binary);
        if (!in) return nullptr;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return plat::SkeletonData::Parse(text, 1, path);
    });
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    auto addHero = [&](int id, const std::string& name, int color, int zhongzu) {
        StaticHeroVo& row = testsupport::AddHeroRow(tables, id, name);
        row.shortName = name;
        row.color = color;
        row.zhongzu = zhongzu;
        row.type = id == 80000001 ? 0 : 1;
        row.icon = "hero_" + std::to_string(id);
    };
    addHero(80000001, "主角", 6, 0);
    // Skin 2 of hero 10001 points to this template below, so wearing it leads from 10001 to the
    // icon hero_10009.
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
    // One row for each kind: ids 30001 to 30009 with wareType 1 to 9.
    for (int kind = 1; kind <= 9; ++kind) {
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        row.id = 30000 + kind;
        row.wareType = kind;
    }
}

HeroTest::~HeroTest() {
    plat::NamedAssets<plat::SkeletonData>::SetLoader(nullptr);
    plat::NamedAssets<plat::SkeletonData>::Clear();
}

nlohmann::json HeroTest::Hero(int index, int templateId, const nlohmann::json& extra) {
    // A key set to null still counts as contained, so a caller can pass null skills and no default
    // is put in.
    nlohmann::json e = extra;
    // The hero screens' heroes know their first skill.
    if (!e.contains("skills")) e["skills"] = nlohmann::json::array({nlohmann::json{{"a", 1001}, {"b", 1}, {"c", true}}});
    return testsupport::HeroRecord(index, templateId, e);
}

void HeroTest::Push(const nlohmann::json& msg) { pool->UpdateModels(msg.dump()); }

void HeroTest::PushHeroes(const std::vector<nlohmann::json>& heroes, int rId) {
    Push(testsupport::HeroesMessage(heroes, rId));
}

void HeroTest::PushLineUp(const std::vector<int>& slots) {
    Push(testsupport::LineUpMessage(slots, nlohmann::json::array()));
}

HeroModel& HeroTest::model() { return *pool->heroModel; }
