/*
 * Opens the hero info screen and checks its skill rows, tabs, story pages and hero arrows, then
 * the reward hook that fills the same panel. The fixture's constructor adds the static skill and
 * hero rows first and opens the panel last, so a test has only to call Create with a hero and read
 * labels, positions and colours back. Its two heroes share four skills, and one of them has two
 * more from separate tables, which changes the rows, the layout and the last tab.
 */
#include "HeroTabFixture.h"
#include "core/GameMain.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/info/HeroInfoSkillBar.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include <algorithm>
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {

class HeroInfoPanelTest : public HeroTabTest {
protected:
    HeroInfoPanelTest() {
        for (int id : {1, 2, 3, 4, 50, 60}) AddSkill(id);
        plain = &AddHero(100);
        plain->skills = {1, 2, 3, 4};
        full = &AddHero(200);
        full->skills = {1, 2, 3, 4};
        AddJueXing(200, 50);
        AddShenQi(200, 60);
        panel = OpenPanel<HeroInfoPanel>(PANEL_ID::HeroInfoPanel);
    }
    // ASSERT_NE returns from the function it stands in, so it cannot be used in the constructor. A
    // fatal failure here keeps the test body from running with a null panel.
    void SetUp() override { ASSERT_NE(panel, nullptr); }

    // Names of the shown skill rows, top to bottom.
    std::vector<std::string> Stack() {
        // Sorting on the negated y puts the highest row first, because y grows upwards; equal
        // heights would fall back to name order.
        std::vector<std::pair<float, std::string>> rows;
        auto add = [&](plat::Ref<HeroInfoSkillBar>& b) {
            if (b.Get()->gameObject()->activeSelf())
                rows.emplace_back(-b.Get()->gameObject()->localPosition().y, b.Get()->txtName.Get()->text());
        };
        for (auto& s : panel->skills) add(s);
        add(panel->juexingSkill);
        add(panel->shenqiSkill);
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& r : rows) names.push_back(r.second);
        return names;
    }
    // Searches by the tab's own index, not by its place in the list. Callers use the result at
    // once, so a missing tab would crash the test.
    SelectBtn* Tab(int index) {
        for (auto& s : panel->radioGroup.Get()->selects)
            if (s.Get()->index == index) return s.Get();
        return nullptr;
    }

    StaticHeroVo* plain = nullptr;
    StaticHeroVo* full = nullptr;
    HeroInfoPanel* panel = nullptr;
};

TEST_F(HeroInfoPanelTest, SkillStackBeiDongPlaceAndArtifactTab) {
    panel->Create(plain);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"技能1", "技能2", "技能3", "技能4"}));
    const plat::Vec3 p = panel->groupBeiDong.Get()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 69);
    EXPECT_FALSE(Tab(4)->Enable());
    // A disabled tab still answers a click, with a tip instead of a page.
    panel->radioGroup.Get()->BtnClick(Tab(4)->gameObject());
    EXPECT_EQ(LastTip(), "该伙伴没有神器");

    panel->Create(full);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"技能1", "技能60", "技能50", "技能2", "技能3", "技能4"}));
    // The two extra rows push this group down by 69 - (-98.5) = 167.5.
    EXPECT_FLOAT_EQ(panel->groupBeiDong.Get()->localPosition().y, -98.5f);
    EXPECT_TRUE(Tab(4)->Enable());
    EXPECT_EQ(panel->txtShenQiName.Get()->text(), "神器200");
}

TEST_F(HeroInfoPanelTest, BiographyPagesOf510) {
    panel->Create(plain);
    plat::UILabel* story = panel->txtStory.Get();
    story->SetOverflow(plat::Overflow::ClampContent);
    // ClampContent keeps the height fixed at 1100 whatever the text. Pages are 510 high, so 1100 /
    // 510 = 2.16 rounds up to 3.
    story->SetHeight(1100);
    panel->ShowView();
    EXPECT_EQ(panel->allPage, 3);
    EXPECT_EQ(panel->btnLeft.Get()->GetComponent<plat::UISprite>()->color().r, 0);
    panel->NextPage();
    panel->NextPage();
    EXPECT_EQ(panel->txtPage.Get()->text(), "3");
    EXPECT_EQ(panel->btnRight.Get()->GetComponent<plat::UISprite>()->color().r, 0);
    // Page 3 is two steps on: the text moves up by 2 * 510 = 1020 from its start at 255.
    EXPECT_FLOAT_EQ(story->gameObject()->localPosition().y, 255 + 1020);
    panel->NextPage(); // greyed: nothing moves
    EXPECT_EQ(panel->txtPage.Get()->text(), "3");
    panel->PrevPage();
    EXPECT_EQ(panel->txtPage.Get()->text(), "2");
}

TEST_F(HeroInfoPanelTest, PagingWrapsAndLeavesTheArtifactTabWhenTheNextHasNone) {
    StaticHeroVo* third = &AddHero(300);
    const std::vector<const StaticHeroVo*> list{full, plain, third};
    panel->Create(full, list);
    EXPECT_TRUE(panel->btnHeroLeft.Get()->activeSelf());
    panel->BtnClick(panel->btnHeroLeft.Get());
    EXPECT_EQ(panel->nowHero, third); // left of the first: the last
    panel->BtnClick(panel->btnHeroRight.Get());
    EXPECT_EQ(panel->nowHero, full); // right of the last: the first

    panel->radioGroup.Get()->BtnClick(Tab(4)->gameObject());
    EXPECT_EQ(panel->nowType, 4);
    EXPECT_TRUE(panel->groupShenQi.Get()->activeSelf());
    // The list is full, plain, third, so right of full is plain. It has no artifact, and the panel
    // falls back to tab 1.
    panel->BtnClick(panel->btnHeroRight.Get());
    EXPECT_EQ(panel->nowHero, plain);
    EXPECT_EQ(panel->nowType, 1);
    EXPECT_TRUE(panel->groupShuXing.Get()->activeSelf());
    EXPECT_FALSE(panel->groupShenQi.Get()->activeSelf());

    // A list without the shown hero starts at its first entry.
    StaticHeroVo* stranger = &AddHero(400);
    panel->Create(stranger, {plain, third});
    panel->BtnClick(panel->btnHeroRight.Get());
    EXPECT_EQ(panel->nowHero, plain);
}

TEST_F(HeroInfoPanelTest, SkillBarFromText) {
    HeroInfoSkillBar* bar = panel->skills[0].Get();
    bar->CreateInfo("icon1|大招|造成伤害|2");
    EXPECT_EQ(bar->txtName.Get()->text(), "大招");
    EXPECT_EQ(bar->txtDesc.Get()->text(), "造成伤害");
    EXPECT_EQ(bar->skillVo->chufaType, 2);
    log.Clear();
    // Two fields instead of four: the text is refused before any label changes, so the name from
    // the first call stays.
    bar->CreateInfo("only|two");
    EXPECT_TRUE(log.Contains("four fields"));
    EXPECT_EQ(bar->txtName.Get()->text(), "大招");
}

} // namespace

namespace {

TEST_F(HeroInfoPanelTest, HeroRewardIconFillsThePanel) {
    ASSERT_TRUE(RewardHooks::hooks.fillDetail);
    // The middle field, 200, picks the hero row. With "x" there below, the panel keeps the hero it
    // had.
    RewardHooks::hooks.fillDetail(panel->gameObject(), ToInt(PANEL_ID::HeroInfoPanel), "8|200|1");
    EXPECT_EQ(panel->nowHero, full);
    log.Clear();
    RewardHooks::hooks.fillDetail(panel->gameObject(), ToInt(PANEL_ID::HeroInfoPanel), "8|x");
    EXPECT_EQ(panel->nowHero, full);
    EXPECT_TRUE(log.Contains("no hero row for reward 8|x"));
}

} // namespace
