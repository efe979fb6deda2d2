/*
 * Opens the skill screen for heroes of a small line-up and checks its rows, its rate, its redraw
 * rule and its paging. Heroes are named in two ways here: by place in the heroes vector and by
 * index, which is what lineUps.main holds. Paging may leave another panel on screen, so tests look
 * it up again through Shown() instead of keeping the old pointer.
 */
#include <nlohmann/json.hpp>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/HeroBeiDongSkillBar.h"
#include "hero/skill/HeroSkillBar.h"
#include "hero/skill/HeroSkillPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticSkillPool.h"

namespace {

class HeroSkillPanelTest : public HeroSkillTest {
protected:
    HeroSkillPanelTest() {
        for (int id = 1; id <= 5; ++id) AddSkill(id, 1).skillCastRate = 2;
        for (int L = 1; L <= 20; ++L) AddCost(1, L, 10);
        // Templates 500, 501 and 502 get the indices 10, 11 and 12, the numbers the line-ups below
        // use.
        for (int t : {500, 501, 502}) {
            AddHero(t);
            auto h = OwnHero(t - 490, t);
            h->level = 20;
            h->shifalv = 5;
            for (int id = 1; id <= 5; ++id) h->skills.push_back(Skill(id, 1));
            heroes.push_back(h);
        }
        game().dataPool->roleVo.gold = 1000;
    }
    HeroSkillPanel* Open(std::shared_ptr<HeroVo> h) {
        auto* p = OpenPanel<HeroSkillPanel>(HeroSkillPanel::PanelFor(*h));
        if (p) p->Create(h);
        Frame();
        return p;
    }
    // The screen exists under two panel ids and PanelFor() chooses by hero, so both are tried;
    // null means neither is open.
    HeroSkillPanel* Shown() {
        for (PANEL_ID id : {PANEL_ID::HERO_JINENG_Panel, PANEL_ID::HERO_JINENG_PanelEx})
            if (plat::GameObject* go = ui->GetPanelById(id)) return go->GetComponent<HeroSkillPanel>();
        return nullptr;
    }
    std::vector<std::shared_ptr<HeroVo>> heroes;
};

TEST_F(HeroSkillPanelTest, DrawsRowsAndRateAndKeepsTheDrawingWhenNothingChanged) {
    HeroSkillPanel* p = Open(heroes[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtAttackRate->text(), "15%"); // shifalv 5 + five skills at 2
    EXPECT_EQ(p->zhudongSkill->txtLevel->text(), "Lv.1");
    EXPECT_TRUE(p->beidongSkill1->gameObject()->activeSelf());
    // No awakening: the first pair sits right under the own skill's row.
    const float gap = p->zhudongSkill->gameObject()->localPosition().y - p->beidongSkill0->gameObject()->localPosition().y;
    EXPECT_FLOAT_EQ(gap, 140.0f / 2 + 280.0f / 2);

    // A marker the screen would never draw itself: if it survives ShowView(), the row was not
    // redrawn.
    p->zhudongSkill->txtLevel->SetText("untouched");
    p->ShowView(); // the same skills: nothing is redrawn
    EXPECT_EQ(p->zhudongSkill->txtLevel->text(), "untouched");
    // The level changes inside the same SkillVo, so comparing pointers alone would miss it; the
    // screen has to compare the values it drew.
    heroes[0]->skills[0]->skillLevel = 2;
    p->ShowView();
    EXPECT_EQ(p->zhudongSkill->txtLevel->text(), "Lv.2");
}

TEST_F(HeroSkillPanelTest, PagingWrapsAtTheEndsAndFromOutsideTheLineUp) {
    lineUps.main = {10, 11, 12};
    struct Case {
        int from, step, to;
    } cases[] = {{0, -1, 2}, {2, 1, 0}, {1, 1, 2}};
    // from and to are places in heroes. Stepping back from place 0 lands on 2, and stepping on
    // from 2 lands on 0.
    for (const Case& c : cases) {
        HeroSkillPanel* p = Open(heroes[size_t(c.from)]);
        ASSERT_NE(p, nullptr);
        p->Page(c.step);
        Frame();
        HeroSkillPanel* now = Shown();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->hero->index, heroes[size_t(c.to)]->index) << c.from << " " << c.step;
        // Closes the panel and runs a frame so that the next case opens a new one instead of
        // finding this one.
        ui->DestroyInt(now->intPanelId);
        Frame();
    }
    // A hero outside the line-up pages from the ends.
    lineUps.main = {11, 12};
    HeroSkillPanel* p = Open(heroes[0]);
    EXPECT_EQ(p->nowPos, -1);
    p->Page(1);
    Frame();
    // Index 10 is not in {11, 12}, so the position is -1 and a step forward gives the first entry,
    // 11. Stepping back from there wraps to 12.
    EXPECT_EQ(Shown()->hero->index, 11);
    Shown()->Page(-1);
    Frame();
    EXPECT_EQ(Shown()->hero->index, 12);
    ui->DestroyInt(Shown()->intPanelId);
    Frame();
    // With nobody to page to, no arrows.
    lineUps.main = {};
    p = Open(heroes[0]);
    EXPECT_FALSE(p->btnNext->activeSelf());
    EXPECT_FALSE(p->btnBefore->activeSelf());
}

} // namespace
