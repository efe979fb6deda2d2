/*
 * Fills the hero tabs, the attribute sheet and the hero info panel with one made-up hero and draws
 * each off screen. The constructor builds the static rows first and then the live hero that refers
 * to them by id, on top of the scene PictureScene has already set up. Each test makes its object,
 * runs a frame, hands it the data through Create, lets some time pass and calls Shot, whose bounds
 * check is the main assertion.
 */
#include <gtest/gtest.h>

#include "PictureScene.h"

#include <cstdlib>
#include <filesystem>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/OwnedService.h"
#include "core/TimeLine.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/screen/HeroPanelTiShengComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/device/Folders.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UiDriver.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"

namespace {

namespace fs = std::filesystem;

// The hero tabs and panels filled with a sample hero and drawn off screen (pictures with
// SCREEN_SHOTS=DIR): every drawn thing stays on the portrait screen.
class HeroTabsPictureTest : public PictureScene {
protected:
    // The base constructor has finished by now, so the ui, the loaders and the empty tables are in
    // place and only hero data is added here.
    HeroTabsPictureTest() {
        RegisterHeroFeature(FeaturePhase::Components);
        // These hooks are static and outlive the fixture, so they are cleared here and again in
        // the destructor. The ones set on pool below go away with the pool.
        HeroAttrHooks::hooks = {};
        pool.heroModel = MakeOwnedService<HeroModel>();
        pool.hooks.guajiLevel = [] { return 36; };
        pool.hooks.zhuanshen = [] { return 2; };
        pool.roleVo.gold = 100000;

        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
        // The key that ties the sample together: the hero's templateId, the heroId of the jx row
        // and the templateId of the sq row all repeat 10001.
        row.templeteId = 10001;
        row.heroName = "艾琳";
        row.color = 6;
        row.star = 2;
        row.type = 1;
        row.attackType = 1;
        row.zhongzu = 6;
        row.liliang = 100, row.mingjie = 60, row.zhili = 40, row.tizi = 80, row.renxing = 50;
        row.showShuXing = {35, 11};
        row.shuxingViews = {90, 60, 40, 80, 50, 70};
        // The first three ids of the skill rows added below. The other two are reached from
        // elsewhere: 104 from the jx row and 105 from the sq row.
        row.skills = {101, 102, 103};
        row.battleDuty = "前排输出\n打断敌人";
        row.juqing = "艾琳出生在精灵族的森林里，自幼习武。";
        row.blLiHui = true;
        // Spelling out std::pair once is enough, because the list's element type is deduced from
        // the first entry. The name is therefore a const char*, which is why desc wraps it in
        // std::string before appending.
        for (auto [id, name] : {std::pair{101, "破军斩"}, {102, "疾风步"}, {103, "战意"}, {104, "觉醒之刃"}, {105, "精灵之弓"}}) {
            StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
            s.templateId = id;
            s.skillName = name;
            s.icon = "skill" + std::to_string(id);
            s.desc = std::string(name) + "：对敌人造成大量伤害。";
            s.skillCastRate = 10;
        }
        StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
        jx.heroId = 10001;
        jx.skillId = 104;
        StaticShenQiVo& sq = tables.staticShenQiPool->datapool.emplace_back();
        sq.templateId = 10001;
        sq.skillId = 105;
        sq.name = "精灵长弓";
        sq.desc2 = "远古精灵的遗物";

        hero = std::make_shared<HeroVo>();
        hero->index = 3;
        hero->templateId = 10001;
        hero->level = 42, hero->exp = 300, hero->nextExp = 1000;
        hero->hp = 5200, hero->attack = 820, hero->defence = 310, hero->skillAttack = 200, hero->skillDefence = 260;
        hero->speed = 95, hero->cri = 12, hero->crikang = 5, hero->shifalv = 20, hero->pinjie = 3, hero->star = 4;
        // Each value is 1.3 times the one in the static row, for example 100 to 130 and 60 to 78,
        // so live and static numbers can be told apart in a picture.
        hero->liliang = 130, hero->mingjie = 78, hero->zhili = 52, hero->tizi = 104, hero->renxing = 65;
        // The third skill is closed at level 0, so the sample has both open and closed skills.
        for (auto [id, level, open] : {std::tuple{101, 12, true}, {102, 8, true}, {103, 0, false}}) {
            auto s = std::make_shared<SkillVo>();
            s->skillId = id, s->skillLevel = level, s->open = open;
            hero->skills.push_back(s);
        }
        // The model shares this object with the hero member, so the tests pass Create the very
        // hero the model holds. The heroModel must have been made before this.
        pool.heroModel->cells.push_back(hero);
    }
    // Runs before the base destructor, which releases the loaders but leaves the armature factory
    // alone.
    ~HeroTabsPictureTest() override {
        HeroAttrHooks::hooks = {};
        plat::ArmatureFactory::Instance().Clear();
    }
    // Points into the pool's own row and is valid only while that pool keeps it.
    const StaticHeroVo* Row() const { return &tables.staticHeroPool->datapool.front(); }

    std::shared_ptr<HeroVo> hero;
};

TEST_F(HeroTabsPictureTest, AttributeAndGrowthTabs) {
    plat::GameObject* tab0 = PanelLoader::Instantiate("UI/HeroPanel/New/HeroPanelShuXingComponent", ui->center.Get());
    ASSERT_NE(tab0, nullptr);
    // Moves the tab 300 units down from the centre; the second tab gets the same offset, so the
    // two pictures line up.
    tab0->SetLocalPosition({0, -300, 0});
    Step();
    tab0->GetComponent<HeroPanelShuXingComponent>()->Create(hero, Row());
    Run(0.2);
    Shot("hero_tab0");
    // Hidden first, so that the next picture and its bounds check deal with the second tab alone.
    tab0->SetActive(false);
    plat::GameObject* tab1 = PanelLoader::Instantiate("UI/HeroPanel/New/HeroPanelTiShengComponent", ui->center.Get());
    ASSERT_NE(tab1, nullptr);
    tab1->SetLocalPosition({0, -300, 0});
    Step();
    tab1->GetComponent<HeroPanelTiShengComponent>()->Create(hero, Row(), 0);
    Run(0.2);
    Shot("hero_tab1");
}

TEST_F(HeroTabsPictureTest, AttributeSheet) {
    plat::GameObject* go = ui->Create(PANEL_ID::HeroShuXingInfoPanel);
    ASSERT_NE(go, nullptr);
    Step();
    go->GetComponent<HeroShuXingInfoPanel>()->Create(hero, Row(), false, 0);
    // Calls the handler directly with the SprLife object instead of clicking through the driver,
    // so this does not test whether the button can be hit.
    go->GetComponent<HeroShuXingInfoPanel>()->BtnClick(go->GetComponent<HeroShuXingInfoPanel>()->SprLife.Get());
    Run(0.5);
    Shot("hero_sheet351");
}

TEST_F(HeroTabsPictureTest, HeroInfo) {
    plat::GameObject* go = ui->Create(PANEL_ID::HeroInfoPanel);
    ASSERT_NE(go, nullptr);
    Step();
    auto* info = go->GetComponent<HeroInfoPanel>();
    info->Create(Row());
    Run(0.5);
    Shot("hero_info2009");
    // The panel and its radio group are both given index 2, so the content and the marked button
    // belong to the same tab.
    info->OnTab(2);
    info->radioGroup.Get()->SetIndex(2);
    Run(0.1);
    Shot("hero_info2009_skills");
}

} // namespace
