// The enemy row's skill record shares its name with the hero record's, so this file sees no
// hero record.
#include <gtest/gtest.h>

#include <cmath>

#include "hero/attr/HeroShuXing.h"
#include "hero/info/HeroDetailsPanel.h"
#include "hero/info/HeroTypeInfoPanel.h"
#include "hero/info/HeroZhongZu.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace {

// Assembles the panel by hand from plain objects instead of a prefab, with tables that hold just
// hero 300 and skills 1 to 3. The awakening table starts empty, and a test adds a row when it
// needs one.
class HeroDetailsPanelTest : public ::testing::Test, public testsupport::TestGame {
protected:
    HeroDetailsPanelTest() {
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 300;
        hero.color = 6;
        hero.skills = {1};
        // The hero row lists skill 1 only; skill 3 serves later as the awakening skill, whose name
        // is looked up in this table.
        for (int id : {1, 2, 3}) {
            StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
            s.templateId = id;
            s.skillName = "技能" + std::to_string(id);
        }
        root = runtime().Create("HeroDetailsPanel");
        panel = root->AddComponent<HeroDetailsPanel>();
        // Makes a box with a sprite of the given height. The boxes are stacked by these heights,
        // and as all four differ, a box wrongly counted or left out shows up in the positions.
        auto container = [&](const char* name, int height) {
            plat::GameObject* go = runtime().Create(name, root);
            go->AddComponent<plat::UISprite>()->SetDimensions(600, height);
            return plat::Ref<plat::GameObject>(go);
        };
        panel->shuxingContainer = container("shuxing", 200);
        panel->shuxingContainer.Get()->SetLocalPosition({5, 100, 0});
        panel->skillContainer = container("skill", 100);
        panel->skillShenQiContainer = container("shenqi", 80);
        panel->skillJueXingContainer = container("juexing", 60);
        panel->txtSkillJueXingName = plat::Ref<plat::UILabel>(
            runtime().Create("n", panel->skillJueXingContainer.Get())->AddComponent<plat::UILabel>());
        enemy.heroId = 300;
        // The row claims an awakening, yet whether there is one also depends on the awakening
        // table.
        enemy.ifJueXing = 1;
        enemy.level = 20;
    }
    float Y(plat::Ref<plat::GameObject>& c) const { return c.Get()->localPosition().y; }
    bool Shown(plat::Ref<plat::GameObject>& c) const { return c.Get()->activeSelf(); }

    // The loader finds nothing for any name, so the tables' content comes from the constructor and
    // the tests alone.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    testsupport::LogCapture log;
    plat::GameObject* root = nullptr;
    HeroDetailsPanel* panel = nullptr;
    StaticEnemyVo enemy;
};

TEST_F(HeroDetailsPanelTest, AwakenedRowWithoutAwakeningKeepsTheSharedRowAndStacksUp) {
    panel->Create(&enemy, true);
    EXPECT_FALSE(panel->JueXing());
    EXPECT_EQ(panel->figureSkin, 0);
    EXPECT_EQ(enemy.ifJueXing, 1); // the table row stays as the table says
    EXPECT_FALSE(Shown(panel->skillJueXingContainer));
    EXPECT_FALSE(Shown(panel->skillShenQiContainer));
    EXPECT_FLOAT_EQ(Y(panel->shuxingContainer), 100);
    // The attribute box starts at 100 and is 200 high, so the next box begins at 100 - 200 = -100.
    EXPECT_FLOAT_EQ(Y(panel->skillContainer), -100);

    // Awakened, no artifact: the awakening box moves into the artifact's place; without the
    // attributes the signature skill takes theirs.
    StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
    jx.heroId = 300;
    jx.skinId = 9;
    jx.skillId = 3;
    // Switched on by hand, so the second Create cannot lean on the first having hidden it. If this
    // box still took its 80, the awakening box would land at 0 - 80 = -80 instead of 0.
    panel->skillShenQiContainer.Get()->SetActive(true);
    panel->Create(&enemy, false);
    EXPECT_TRUE(panel->JueXing());
    // The figure's skin comes from the awakening row; without such a row it was 0 above.
    EXPECT_EQ(panel->figureSkin, 9);
    EXPECT_EQ(panel->txtSkillJueXingName.Get()->text(), "技能3");
    EXPECT_FLOAT_EQ(Y(panel->skillContainer), 100);
    // The skill box now starts at 100 and is 100 high, which puts the awakening box at 100 - 100 =
    // 0.
    EXPECT_FLOAT_EQ(Y(panel->skillJueXingContainer), 0);
}

TEST_F(HeroDetailsPanelTest, TypePanelJoinsDutyLines) {
    plat::GameObject* go = runtime().Create("HeroTypeInfoPanel");
    auto* type = go->AddComponent<HeroTypeInfoPanel>();
    for (auto* ref : {&type->txtZhongZu, &type->txtDingWei, &type->txtZhiZe})
        *ref = plat::Ref<plat::UILabel>(runtime().Create("l", go)->AddComponent<plat::UILabel>());
    StaticHeroVo row;
    row.zhongzu = 5;
    // The line break inside the table text has to come out as a full-width comma, so both duties
    // stand on one line.
    row.battleDuty = "前排坦克\n保护队友";
    type->Create(row);
    EXPECT_EQ(type->txtZhiZe.Get()->text(), "前排坦克，保护队友");
    EXPECT_EQ(type->txtZhongZu.Get()->text(), "龙族");
    // A race number without a name gives a fallback text instead of an empty one.
    EXPECT_EQ(HeroZhongZu::GetZhongZuName(9), "未知");
    EXPECT_EQ(HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(80000001, 3)), "img_cj02");
}

} // namespace
