/*
 * Builds the scene the hero tab tests run in: real templates and skeletons from the source tree's
 * res folder, but static tables that start without rows and are filled by the Add helpers.
 * OwnHero() puts heroes into the model and Skill() makes loose skills, which a test attaches
 * itself. The progress hooks read the fixture's own fields, so a test steers them by plain
 * assignment. Asset sources and animation caches are shared by the whole process, so the
 * destructor empties them.
 */
#include "HeroTabFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/anim/SkeletonData.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/bundle/BuiltinResources.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/HeroRecords.h"
#include "ui/panels/PanelLoader.h"
#include "support/SceneSteps.h"

namespace {
void RegisterHeroTabs() { RegisterHeroFeature(FeaturePhase::Components); }
} // namespace

HeroTabTest::HeroTabTest() : PanelSceneTest({.registerFeature = &RegisterHeroTabs}) {
    ui->showTips = true;
    ui->answerConfirms = false;
    const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
    // The loaders hold res by value because they are called long after this constructor has
    // returned.
    AssetSource::Install({[res](const std::string& path) { return plat::BuiltinResources(res).Load(path); }, {}});
    plat::NamedAssets<plat::SkeletonData>::SetLoader([res](const std::string& path) {
        // A file that cannot be opened leaves the stream empty, so Parse() receives an empty text.
        std::ifstream in(std::filesystem::path(res) / path);
        std::stringstream text;
        text << in.rdbuf();
        return plat::SkeletonData::Parse(text.str(), 1, path);
    });
    // Awakening is decided by this list alone; a row added by AddJueXing() does not awaken the
    // hero.
    HeroAttrHooks::hooks.isJueXing = [this](int id) {
        return std::find(awakened.begin(), awakened.end(), id) != awakened.end();
    };
    HeroAttrHooks::hooks.anyJueXing = [this] { return !awakened.empty(); };
    DataPool& pool = *game().dataPool;
    pool.heroModel = MakeOwnedService<HeroModel>();
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return zhuanshen; };
    // The pools must exist before the Add helpers run, as those append to them without a check.
    testsupport::MakeTables(tables.staticHeroPool, tables.staticSkillPool, tables.staticSkillCostPool,
                            tables.staticJueXingPool, tables.staticShenQiPool, tables.staticPiFuPool);
    ConnectSession();
}

HeroTabTest::~HeroTabTest() {
    AssetSource::Install({});
    plat::NamedAssets<plat::SkeletonData>::Clear();
    plat::ArmatureFactory::Instance().Clear();
}

// Name and icon come from the id, so template 500 is "英雄500" with icon "hero500" and a test can
// predict the labels. The returned row may be adjusted further.
StaticHeroVo& HeroTabTest::AddHero(int templateId, int color, int type) {
    StaticHeroVo& row = testsupport::AddHeroRow(tables, templateId, "英雄" + std::to_string(templateId));
    row.color = color;
    row.type = type;
    row.icon = "hero" + std::to_string(templateId);
    return row;
}

// costId ties the skill to the rows of AddCost() with the same id; several skills may share one
// price list.
StaticSkillVo& HeroTabTest::AddSkill(int id, int costId, int maxLevel) {
    StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
    s.templateId = id;
    s.costId = costId;
    s.maxLevel = maxLevel;
    s.skillName = "技能" + std::to_string(id);
    s.icon = "skill" + std::to_string(id);
    return s;
}

// One row prices one level, so a test adds a row for each level it needs, and a gap means that
// level has no price.
void HeroTabTest::AddCost(int costId, int level, int price) {
    StaticSkillCostVo& c = tables.staticSkillCostPool->datapool.emplace_back();
    c.id = costId;
    c.level = level;
    c.price = price;
}

void HeroTabTest::AddJueXing(int heroId, int skillId) {
    StaticJueXingVo& j = tables.staticJueXingPool->datapool.emplace_back();
    j.heroId = heroId;
    j.skillId = skillId;
    j.skinId = 9;
}

void HeroTabTest::AddShenQi(int heroId, int skillId) {
    StaticShenQiVo& s = tables.staticShenQiPool->datapool.emplace_back();
    s.templateId = heroId;
    s.skillId = skillId;
    s.name = "神器" + std::to_string(heroId);
}

// index is the hero's own number, used in requests and line-ups, while templateId points to the
// table row. The model shares the returned object, so later changes by the test are seen by the
// screens. Nothing prevents the same index from being added twice.
std::shared_ptr<HeroVo> HeroTabTest::OwnHero(int index, int templateId) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    game().dataPool->heroModel->cells.push_back(h);
    return h;
}

// The skill belongs to no hero until the test puts it into one's skills, and its id should match a
// row of AddSkill().
std::shared_ptr<SkillVo> HeroTabTest::Skill(int id, int level, bool open, bool lock) {
    auto s = std::make_shared<SkillVo>();
    s->skillId = id;
    s->skillLevel = level;
    s->open = open;
    s->skillLock = lock;
    return s;
}

// Runs a frame so the new object's start step is done before use. The result can be null, so
// callers check it before asking for a component.
plat::GameObject* HeroTabTest::Instantiate(const std::string& path) {
    plat::GameObject* go = PanelLoader::Instantiate(path, center);
    Frame();
    return go;
}
