/*
 * Checks the main role's skill screen: the rates from the slotted skills, the upgrade dots, the
 * upgrade-all request and the list's scroll position. The role has three active and two passive
 * slots in which 0 means empty, and owns one skill for each of three tabs. Tests change slots,
 * gold or locks on the shared hero and call ShowView() to bring the open screen up to date.
 */
#include <nlohmann/json.hpp>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/MainRoleSkill.h"
#include "hero/skill/MainRoleSkillPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "platform/widgets/UIPanel.h"

namespace {

class MainRoleSkillPanelTest : public HeroSkillTest {
protected:
    MainRoleSkillPanelTest() {
        AddHero(80000001, 5, 0);
        main = OwnHero(1, 80000001);
        main->isMainRole = true;
        main->level = 10;
        // The base rate both labels start from; the skills' own rates are added to it once they
        // sit in a slot.
        main->shifalv = 12;
        main->zhuDongSkills = {0, 0, 0};
        main->beiDongSkills = {0, 0};
        // Skills: 31 active (tab 1), 32 passive (tab 2), 33 on tab 4.
        auto& a = AddSkill(31, 1);
        a.chufaType = 1, a.mainRoleSkillType = 1, a.skillCastRate = 3;
        auto& b = AddSkill(32, 1);
        b.chufaType = 2, b.mainRoleSkillType = 2, b.skillCastRate = 4, b.grow_skillCastRate = 1;
        auto& c = AddSkill(33, 1);
        c.chufaType = 0, c.mainRoleSkillType = 4;
        for (int L = 1; L <= 20; ++L) AddCost(1, L, 100);
        main->skills = {Skill(31, 2), Skill(32, 2), Skill(33, 2)};
        // Less than the price of 100, so no upgrade is affordable until a test raises the gold.
        game().dataPool->roleVo.gold = 50;
    }
    MainRoleSkillPanel* Open() { return OpenPanel<MainRoleSkillPanel>(PANEL_ID::MainRoleSkillPanel); }
    std::shared_ptr<HeroVo> main;
};

TEST_F(MainRoleSkillPanelTest, EmptySlotsShowTheBaseRateAndTakeNoTaps) {
    MainRoleSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtAttackRate->text(), "12%");
    EXPECT_EQ(p->txtDefenceRate->text(), "12%");
    p->zhudong1->Click();
    EXPECT_TRUE(Skill14().empty());

    main->zhuDongSkills = {0, 31, 0};
    main->beiDongSkills = {32, 0};
    p->ShowView();
    // 12 from the hero and 3 from skill 31. Only the active slots count here, and only the passive
    // ones in the rate below.
    EXPECT_EQ(p->txtAttackRate->text(), "15%");
    EXPECT_EQ(p->txtDefenceRate->text(), "18%"); // 12 + 4 + 1 x level 2
    p->zhudong2->Click();
    ASSERT_EQ(Skill14().size(), 1u);
    // Tapping a filled slot sends operate 3 with the slot's position, counted from 0, so the
    // second slot is 1.
    EXPECT_EQ(Body(Skill14()[0], {"heroIndex", "skillId", "operate", "pos"}), nlohmann::json({1, 31, 3, 1}));
}

TEST_F(MainRoleSkillPanelTest, DotsAndUpgradeAllFollowTheSlots) {
    main->beiDongSkills = {32, 0};
    game().dataPool->roleVo.gold = 50; // below every price: no dot
    MainRoleSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->yijianPt->activeSelf());
    // Only the tab-4 skill upgradable: its tab's dot, not the button's.
    main->beiDongSkills = {0, 0};
    game().dataPool->roleVo.gold = 1000;
    p->ShowView();
    // Dots are counted from 0, so pts[3] is tab 4. Skill 32 is affordable too, but it sits in no
    // slot and its tab stays without a dot.
    EXPECT_TRUE(p->pts[3]->activeSelf());
    EXPECT_FALSE(p->pts[1]->activeSelf());
    EXPECT_FALSE(p->yijianPt->activeSelf());
    // An upgradable skill in passive slot 0 flags beidong1's place.
    main->beiDongSkills = {32, 0};
    p->ShowView();
    EXPECT_TRUE(p->yijianPt->activeSelf());
    // The three active slots come first and the two passive ones after them, so passive slot 0 is
    // entry 3.
    EXPECT_EQ(p->blShengJi, std::vector<bool>({false, false, false, true, false}));
    p->BtnClick(p->btnYiJian.Get());
    // The request goes out only once the dialog is confirmed.
    ASSERT_TRUE(ConfirmOk());
    ASSERT_EQ(Skill14().size(), 1u);
    // Upgrade-all concerns the whole hero, so it names no skill (0) and no slot (-1).
    EXPECT_EQ(Body(Skill14()[0], {"heroIndex", "skillId", "operate", "pos"}), nlohmann::json({1, 0, 5, -1}));
    EXPECT_NE(p->beidong1->gameObject()->Find("shengjitexiao"), nullptr);
    EXPECT_EQ(p->zhudong1->gameObject()->Find("shengjitexiao"), nullptr);
    // A locked skill in the slot: no dot and no effect.
    main->skills[1]->skillLock = true;
    p->ShowView();
    EXPECT_FALSE(p->yijianPt->activeSelf());
}

TEST_F(MainRoleSkillPanelTest, ListKeepsItsOffsetOnAPushAndTabsStartAtTheTop) {
    for (int id = 40; id < 52; ++id) {
        auto& s = AddSkill(id, 1);
        s.chufaType = 1, s.mainRoleSkillType = 1;
        main->skills.push_back(Skill(id, 1));
    }
    MainRoleSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EndlessScrollView* list = p->myScroller.Get();
    // Skill 31 and the twelve added above; the tab needs this many rows to be longer than its
    // view.
    EXPECT_EQ(list->datas.size(), 13u);
    list->MoveToOffset({0, -300});
    Frame();
    const float y = list->panel->clipOffset().y;
    // Makes sure the list did scroll; at offset 0 the comparison after the push would prove
    // nothing.
    ASSERT_LT(y, 0.0f);
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 14}, {"heros", nlohmann::json::array()}});
    EXPECT_FLOAT_EQ(list->panel->clipOffset().y, y);
    p->ChangePage(2);
    EXPECT_EQ(list->datas.size(), 1u);
    p->ChangePage(1);
    // Coming back to tab 1 does not restore the earlier offset; only a push on the same tab keeps
    // it.
    EXPECT_FLOAT_EQ(list->panel->clipOffset().y, 0.0f);
}

} // namespace
