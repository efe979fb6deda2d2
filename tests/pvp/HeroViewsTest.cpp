/*
 * Drives the hero attribute view, its tab component and the run preview against small static
 * tables filled in the fixture's constructor. A test sends a run message first and then computes
 * or opens a panel, because the numbers depend on the run's buffs and awakened heroes as well as
 * on the hero row. Views are read through widget paths under UIRoot, after a frame has let the
 * opened panel settle. Edits made through Hero() act on the very row the view is given, so they
 * come before the computing. gtest builds a new fixture object for each test, so the constructor's
 * rows are laid down anew.
 */
#include "BattlefieldFixture.h"

#include <cmath>

#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "pvp/battlefield/views/ZhanChangFourComponent.h"
#include "pvp/battlefield/views/ZhanChangPreviewPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticZhanChangBuffPool.h"

namespace {

using json = nlohmann::json;
using Four = ZhanChangFourComponentT<ZhanChangTraits>;
constexpr const char* kView = "UIRoot/Center/ZhanChangChaKanPanel/Window/";
constexpr const char* kFour = "UIRoot/Center/ZhanChangChaKanPanel/Window/fourSelect/";
constexpr const char* kPreview = "UIRoot/Center/ZhanChangPreviewPanel/Window/";

// Hero 10001: constitution 10 growing 1.0, strength and intelligence 10 growing 1.0; a main
// skill (1) that is not passive though its first attribute is hit points, a passive crit skill
// (5) and a second passive crit skill (6) that must not count. Buffs 10 (hit points %), 11 (both
// attacks %), 12 (crit), 13 (speed %).
class HeroViewsTest : public BattlefieldTest {
protected:
    HeroViewsTest() {
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        // Type 0 leaves skillAttributes empty, so skills 2 and 3 have a description and no
        // attribute. The comma operators keep the push and the three assignments under the one if.
        // With skillParam "0|1" the number in the description equals the level used: 150 on the
        // main skill's tab, 10 on the second skill tab.
        auto skill = [this](int id, int trigger, int type, float start, float grow) {
            StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
            s.templateId = id;
            s.skillName = "技能" + std::to_string(id);
            s.chufaType = trigger;
            s.descs = {"威力", "点"};
            s.skillParam = "0|1";
            if (type) s.skillAttributes.push_back({}), s.skillAttributes.back().type = type,
                s.skillAttributes.back().startValue = start, s.skillAttributes.back().growValue = grow;
        };
        skill(1, 1, 6, 1000, 10);
        skill(2, 1, 0, 0, 0);
        skill(3, 1, 0, 0, 0);
        skill(5, 0, 12, 5, 0.1f);
        skill(6, 0, 12, 50, 0);
        tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        for (int id = 10001; id <= 10040; ++id) {
            tables.staticShenQiPool->datapool.emplace_back().templateId = id;
            tables.staticShenQiPool->datapool.back().skillId = 2;
        }
        // Rows the base fixture already made get skill 3 as well. The loop below starts at 10002
        // and so relies on hero 10001's row being among them.
        for (StaticJueXingVo& jx : tables.staticJueXingPool->datapool) jx.skillId = 3;
        for (int id = 10002; id <= 10040; ++id) {
            tables.staticJueXingPool->datapool.emplace_back().heroId = id;
            tables.staticJueXingPool->datapool.back().skillId = 3;
        }
        StaticHeroVo& h = tables.staticZhanChangHeroPool->datapool[0];
        h.tizi = h.liliang = h.zhili = 10;
        h.grow_tizi = h.grow_liliang = h.grow_zhili = 1.0f;
        h.skills = {1};
        // Rows without skills get the main skill, so a view opened on another row, as OpenView(1)
        // does, has one to show.
        for (StaticHeroVo& other : tables.staticZhanChangHeroPool->datapool)
            if (other.skills.empty()) other.skills = {1};
        // Adds to the pool the base fixture made instead of replacing it, so buffs 1 to 3 stay
        // usable next to 10 to 13.
        auto buff = [this](int id, int att, double value) {
            StaticZhanChangBuffVo& b = tables.staticZhanChangBuffPool->datapool.emplace_back();
            b.id = id;
            b.atts.push_back({});
            b.atts.back().attLogic = att;
            b.atts.back().attValue = value;
            b.desc = "增益" + std::to_string(id);
        };
        buff(10, 22, 5);
        buff(11, 98, 4);
        buff(12, 12, 3);
        buff(13, 57, 2);
    }
    StaticHeroVo& Hero() { return tables.staticZhanChangHeroPool->datapool[0]; }
    // Compute takes only the hero row, so the message has to be received first: buffs and
    // awakening come from the run state it leaves behind. A buff id repeated in the list raises
    // its level, {10, 10} being buff 10 at level 2. A later call replaces the heroes and buffs of
    // the earlier one.
    ZhanChangShuXing Numbers(const json& heros, const json& buffs) {
        Receive(Run({{"e", 99}, {"heros", heros}, {"g", buffs}}));
        return Four::Compute(Hero());
    }
    void OpenView(int heroIndex = 0) {
        ZhanChangChaKanPanelT<ZhanChangTraits>::Open(tables.staticZhanChangHeroPool->datapool[size_t(heroIndex)]);
        Frame();
    }
    // The keys differ from the player's own part of the run message: here g is the line-up and h
    // the buffs, while in the run h is the line-up and g the buffs.
    static json Enemy(const json& lineUp, const json& heros, const json& buffs = json::array()) {
        return {{"a", 1}, {"b", "r1"}, {"c", "对手"}, {"d", 1}, {"e", 100}, {"f", 0},
                {"g", lineUp}, {"heros", heros}, {"h", buffs}};
    }
};

TEST_F(HeroViewsTest, AttributePreviewAtLevel150WithBuffsAndAwakening) {
    const json none = json::array();
    const ZhanChangShuXing plain = Numbers(none, none);
    EXPECT_EQ(plain.hp, 70720);       // (1.0 x 150 + 10) x 13 x 34, the main skill is no passive
    EXPECT_EQ(plain.baoJi, 0);
    EXPECT_EQ(plain.kangBao, 0);
    EXPECT_EQ(Numbers(none, {10, 10}).hp, 77792); // hit points +5% per level, level 2

    const ZhanChangShuXing both = Numbers(none, {11, 11, 11});
    // Three copies of buff 11 make level 3, so 3 x 4% = 12% on both attacks. The tolerance of one
    // allows for rounding.
    EXPECT_NEAR(double(both.attack), double(plain.attack) * 1.12, 1.0);
    EXPECT_NEAR(double(both.skillLevel), double(plain.skillLevel) * 1.12, 1.0);
    EXPECT_EQ(both.hp, plain.hp);

    // The first passive with a crit attribute gives 5 + 0.1 x 150 = 20; the second is not read.
    Hero().skills = {1, 5, 6};
    // Counting both passives would give 20 + 50 = 70.
    EXPECT_EQ(Numbers(none, none).baoJi, 20);
    // Awakened: every base, crit included, x 1.2; the buff's crit is added after.
    const ZhanChangShuXing awake = Numbers(json::array({{{"a", 10001}, {"b", true}}}), {12});
    // 1.2f widened to double lies slightly above 1.2, so the product is a hair over 84864 and the
    // cut to int64_t gives 84864.
    EXPECT_EQ(awake.hp, int64_t(70720 * double(1.2f)));
    // The passive gives 5 + 15 = 20, awakening makes it 20 x 1.2 = 24, and buff 12 at level 1 adds
    // 3.
    EXPECT_EQ(awake.baoJi, 27);
    // A hero the run holds but has not awakened counts plain.
    EXPECT_EQ(Numbers(json::array({{{"a", 10001}, {"b", false}}}), none).hp, 70720);
}

TEST_F(HeroViewsTest, HeroViewShowsTheNumbersAndItsSkillTabs) {
    // This test sends no run message, so no buff or awakening enters and the label shows the plain
    // 70720 worked out in the test above.
    OpenView();
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangChaKanPanel));
    EXPECT_EQ(Text(std::string(kView) + "txtName"), "英雄1");
    EXPECT_EQ(Find<plat::UISprite>(std::string(kView) + "imgDingWei")->spriteName(), "fuzhu"); // type 2
    const std::string attr = std::string(kFour) + "groupShuXing/";
    EXPECT_EQ(Text(attr + "row0/txtHp"), "70720");
    EXPECT_EQ(Text(attr + "row6/txtBaoJi"), "0%");
    EXPECT_EQ(Text(attr + "row7/txtKangbao"), "0%");
    EXPECT_EQ(Text(attr + "row8/txtShiFaLv"), "100%");
    EXPECT_FALSE(Active(std::string(kFour) + "groupSkill"));

    const std::string skill = std::string(kFour) + "groupSkill/";
    // The skill tabs share one group whose texts are rewritten, so the same paths are read again
    // after each click.
    Click(std::string(kFour) + "tabs/tab1");
    EXPECT_FALSE(Active(std::string(kFour) + "groupShuXing"));
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能1");
    EXPECT_EQ(Text(skill + "txtSkillDesc"), "威力[17F388]150[-]点");
    EXPECT_FALSE(Active(skill + "weijuexing"));
    Click(std::string(kFour) + "tabs/tab2");
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能2");
    EXPECT_EQ(Text(skill + "txtSkillDesc"), "威力[17F388]10[-]点");
    // Not held by the run: the awakened skill carries the not-awakened marker.
    Click(std::string(kFour) + "tabs/tab3");
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能3");
    EXPECT_TRUE(Active(skill + "weijuexing"));
}

TEST_F(HeroViewsTest, HeroViewOfAnAwakenedHeroDropsTheMarker) {
    // The awakening arrives before the view opens. The same hero without it, in the test above,
    // shows the marker on this tab.
    Receive(Run({{"e", 99}, {"heros", json::array({{{"a", 10001}, {"b", true}}})}}));
    OpenView();
    Click(std::string(kFour) + "tabs/tab3");
    EXPECT_FALSE(Active(std::string(kFour) + "groupSkill/weijuexing"));
    EXPECT_EQ(Text(std::string(kFour) + "groupShuXing/row0/txtHp"), std::to_string(int64_t(70720 * double(1.2f))));
}

TEST_F(HeroViewsTest, RoleBubbleOpensTowardsTheCentre) {
    OpenView(1); // type 3
    plat::GameObject* icon = driver.Find(std::string(kView) + "imgDingWei");
    ASSERT_TRUE(icon);
    struct Case {
        float iconX;
        float scaleX;
        float side; // where the bubble sits against the icon
    };
    // An icon left of the centre, at x = -255, needs the bubble on its right (side 1) with the
    // background mirrored; at 255 both signs flip. The old bubble is destroyed first, so that the
    // click opens a new one placed for the icon's new position.
    for (const Case c : {Case{-255, -1, 1}, Case{255, 1, -1}}) {
        SCOPED_TRACE(c.iconX);
        ui->Destroy(PANEL_ID::ZhanChangDingWeiDescPanel);
        Frame();
        icon->SetLocalPosition({c.iconX, 445, 0});
        Click(std::string(kView) + "imgDingWei");
        ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangDingWeiDescPanel));
        const std::string root = "UIRoot/Center/ZhanChangDingWeiDescPanel/container";
        EXPECT_EQ(driver.Find(root + "/bg")->localScale().x, c.scaleX);
        const float dx = driver.Find(root)->WorldPosition().x - icon->WorldPosition().x;
        // Multiplying by side turns both directions into one check: dx must have the sign of side.
        EXPECT_GT(dx * c.side, 0);
        EXPECT_EQ(Text(root + "/txtType"), "定位:防御");
        // rfind from position 0 can match only at the start, so this checks the prefix and leaves
        // the race itself open.
        EXPECT_EQ(Text(root + "/txtZhongZu").rfind("种族:", 0), 0u);
    }
}

// The player's line-up is 10003 alone, which moves it ahead of 10001 and 10002. The opponent has
// 10005 in slot 0 and 10003 in slot 2, so these come in slot order although the hero list starts
// with 10003. Hero 10009 is held but not placed, so it goes last and has no mark.
TEST_F(HeroViewsTest, PreviewPutsTheLineUpFirstAndGuardsTheOpponentsHeroes) {
    Receive(Run({{"e", 99},
                 {"heros", Heros(3)},
                 {"h", {10003, 0, 0, 0, 0, 0}},
                 {"g", {1, 2, 3, 10, 11, 12, 13}},
                 {"enemyRole", Enemy({10005, 0, 10003, 0, 0, 0},
                                     json::array({{{"a", 10003}, {"b", false}}, {{"a", 10009}, {"b", false}},
                                                  {{"a", 10005}, {"b", true}}}))}}));
    auto* p = Open<ZhanChangPreviewPanelT<ZhanChangTraits>>(PANEL_ID::ZhanChangPreviewPanel);
    ASSERT_TRUE(p);
    Frame();
    // Reads the container's children anew at each call, since a tab change refills it. Children
    // without the icon component are skipped, an icon without a hero counts as id 0, and a hero is
    // marked only if its objBuZhen exists and is switched on.
    auto icons = [&] {
        std::vector<int32_t> ids;
        std::vector<bool> marked;
        for (const auto& go : driver.Find(std::string(kPreview) + "scrollViewHero/containerHero")->children())
            if (auto* icon = go->GetComponent<ZhanChangPreviewHeroIconT<ZhanChangTraits>>()) {
                ids.push_back(icon->heroVo ? icon->heroVo->templateId : 0);
                marked.push_back(icon->objBuZhen && icon->objBuZhen->activeSelf());
            }
        return std::make_pair(ids, marked);
    };
    auto cells = [&] { return driver.Find(std::string(kPreview) + "scrollViewBuff/containerBuff")->children().size(); };
    EXPECT_EQ(icons().first, (std::vector<int32_t>{10003, 10001, 10002}));
    EXPECT_EQ(cells(), 8u); // seven buffs: four columns of two
    Click(std::string(kPreview) + "tabs/tab1");
    EXPECT_EQ(icons().first, (std::vector<int32_t>{10005, 10003, 10009}));
    EXPECT_EQ(icons().second, (std::vector<bool>{true, true, false}));
    // Enemy was given no buffs, and an empty list still draws the minimum of six cells.
    EXPECT_EQ(cells(), 6u);

    // The opponent's heroes answer with a tip; the player's own open the hero view.
    testsupport::ClickListener(driver.Find(std::string(kPreview) + "scrollViewHero/containerHero")->children()[0].get());
    Frame();
    EXPECT_EQ(LastTip(), "无法查看敌方信息");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChaKanPanel));
    // Back on the player's tab the first child is 10003. It is looked up again, as the child
    // clicked before belonged to the opponent's list.
    Click(std::string(kPreview) + "tabs/tab0");
    testsupport::ClickListener(driver.Find(std::string(kPreview) + "scrollViewHero/containerHero")->children()[0].get());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangChaKanPanel));
}

TEST_F(HeroViewsTest, BuffGridHasSixCellsUpToSixBuffsThenAnEvenCount) {
    using P = ZhanChangPreviewPanelT<ZhanChangTraits>;
    // The count is the number of buffs rounded up to even, with a floor of six: 7 gives 8 and 9
    // gives 10, so the columns of two stay full.
    for (const auto& [buffs, cells] : std::vector<std::pair<size_t, size_t>>{{0, 6}, {6, 6}, {7, 8}, {8, 8}, {9, 10}})
        EXPECT_EQ(P::BuffCells(buffs), cells) << buffs;
}

// The event copy's view counts the row of its own hero table, whichever row the opener passed.
TEST_F(HeroViewsTest, EventCopyViewCountsItsOwnHeroTable) {
    StaticHeroVo& own = tables.staticKuangYeZhanChangHeroPool->datapool[0];
    own.tizi = 20;
    own.skills = {1};
    ZhanChangChaKanPanelT<KuangYeZhanChangTraits>::Open(Hero());
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::KuangYeZhanChangChaKanPanel));
    // 20 x 13 x 34 = 8840: the hit points come from the event row's constitution of 20, with no
    // growth added.
    EXPECT_EQ(Text("UIRoot/Center/KuangYeZhanChangChaKanPanel/Window/fourSelect/groupShuXing/row0/txtHp"), "8840");
}

} // namespace
