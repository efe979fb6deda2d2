/*
 * Covers skill mastery from the server message to the panels. Message 1127 fills the model with
 * the hero whose task set is running, its task progress and the heroes that already have mastery;
 * the open panels then redraw from it. Clicks go the other way: they pass a check, in some cases a
 * confirm box, and end as a request that the tests inspect. The last test checks that registration
 * supplies the model, its route and the mastery flag.
 */
#include <nlohmann/json.hpp>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/skill/HeroSkillPanel.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "hero/skill/HeroSkillZhuanJingBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"

namespace {

class SkillZhuanJingTest : public HeroSkillTest {
protected:
    SkillZhuanJingTest() {
        AddHero(500).heroName = "甲";
        AddHero(600).heroName = "乙";
        // Only hero 500 is owned, with index 7. Hero 600 is just a table row, there to supply a
        // name for the blocking tip. Level 10 is the cap that the mastery level runs into.
        hero = OwnHero(7, 500);
        hero->level = 10;
        AddSkill(1, 1);
        hero->skills = {Skill(1, 1)};
        // 300 is the bond needed to activate, and 2.5 the percentage gained per mastery level, so
        // level 10 shows 25%. The 9 links to the cost rows added below.
        auto& zs = AddZhuanSheng6(500, 9, 300, 2.5f);
        zs.taskIds = {1, 2};
        AddTask(1, 1);
        AddTask(2, 5, 45);
        // The cost rows run to 20, well past the hero's level of 10, so a refusal at 10 comes from
        // the hero level and not from a missing row.
        for (int L = 1; L <= 20; ++L) AddCost(9, L, 100);
        zhuanshen = 6;
        game().dataPool->roleVo.gold = 100000;
    }
    SkillZhuanJingModel& Model() { return *game().dataPool->skillZhuanJingModel; }
    void Send1127(int heroId, std::vector<std::pair<int, int>> tasks, std::vector<int> heros = {}) {
        nlohmann::json t = nlohmann::json::array();
        for (auto [id, num] : tasks) t.push_back({{"a", id}, {"b", num}, {"c", 0}});
        Push({{"pd", SkillZhuanJingModel::kPd}, {"heroId", heroId}, {"tasks", t}, {"heroIds", heros}});
    }
    std::shared_ptr<HeroVo> hero;
};

TEST_F(SkillZhuanJingTest, ModelReadsTheMessageAndKeepsItselfOnABadOne) {
    Send1127(500, {{1, 1}, {2, 3}}, {600});
    EXPECT_EQ(Model().heroId, 500);
    ASSERT_EQ(Model().tasks.size(), 2u);
    EXPECT_EQ(Model().tasks[1].num, 3);
    EXPECT_TRUE(Model().HasHero(600));
    // Several of these carry a valid heroId of 1 before the bad part. The model must still say
    // 500, so nothing may be stored until the whole message has been read. A task without its "b"
    // counts as bad too.
    for (const char* bad : {R"({"pd":1127,"heroId":"x"})", R"({"pd":1127,"heroId":1,"tasks":[{"a":1}]})",
                            R"({"pd":1127,"heroId":1,"heroIds":[1,"y"]})",
                            // beyond 32 bits: 2^32 + 600 once read as 600, 2^64 - 1 as -1
                            R"({"pd":1127,"heroId":1,"heroIds":[4294967896]})",
                            R"({"pd":1127,"heroId":18446744073709551615})"}) {
        game().dataPool->UpdateModels(bad);
        EXPECT_EQ(Model().heroId, 500) << bad;
        EXPECT_EQ(Model().tasks.size(), 2u) << bad;
        EXPECT_TRUE(Model().HasHero(600)) << bad;
    }
}

TEST_F(SkillZhuanJingTest, TaskSetRunsToReadyAndActivatesWithExactlyEnoughBond) {
    Send1127(-1, {}); // available
    auto* panel = OpenPanel<HeroSkillZhuanJingTaskPanel>(PANEL_ID::HeroSkillZhuanJingTaskPanel);
    ASSERT_NE(panel, nullptr);
    panel->Create(500);
    Frame();
    // Available: a preview, start offered.
    EXPECT_TRUE(panel->btnStart->activeSelf());
    EXPECT_FALSE(panel->btnJiHuo->activeSelf());
    // The click only opens a confirm box; the request goes out once that is accepted. Operate 1
    // starts the set and 2 activates it.
    panel->BtnClick(panel->btnStart.Get());
    ASSERT_TRUE(ConfirmOk());
    ASSERT_EQ(Sent(297).size(), 1u);
    EXPECT_EQ(Body(Sent(297)[0], {"operate", "heroTemplateId"}), nlohmann::json({1, 500}));

    Send1127(500, {{1, 0}, {2, 0}}); // running
    EXPECT_FALSE(panel->btnStart->activeSelf());
    EXPECT_TRUE(panel->btnFangQi->activeSelf());
    // Both targets are met exactly, 1 of 1 and 5 of 5, which swaps the give-up button for the
    // activate button.
    Send1127(500, {{1, 1}, {2, 5}}); // ready
    EXPECT_FALSE(panel->btnFangQi->activeSelf());
    EXPECT_TRUE(panel->btnJiHuo->activeSelf());
    // The cost comes first and the bond owned second.
    EXPECT_EQ(panel->txtJiBan->text(), "300/0");

    // One short of the cost gives the tip. The later total of two requests, one of them the start,
    // confirms that this click sent nothing.
    game().dataPool->roleVo.jiban = 299;
    panel->BtnClick(panel->btnJiHuo.Get());
    EXPECT_EQ(LastTip(), "羁绊不足");
    game().dataPool->roleVo.jiban = 300;
    panel->BtnClick(panel->btnJiHuo.Get());
    ASSERT_TRUE(ConfirmOk());
    ASSERT_EQ(Sent(297).size(), 2u);
    EXPECT_EQ(Sent(297)[1].value("operate", 0), 2);
    EXPECT_EQ(LastTip(), "开启成功");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroSkillZhuanJingTaskPanel));
}

TEST_F(SkillZhuanJingTest, AnotherHerosRunningSetBlocksTheStart) {
    Send1127(600, {{1, 0}});
    auto* panel = OpenPanel<HeroSkillZhuanJingTaskPanel>(PANEL_ID::HeroSkillZhuanJingTaskPanel);
    ASSERT_NE(panel, nullptr);
    panel->Create(500);
    panel->BtnClick(panel->btnStart.Get());
    EXPECT_EQ(LastTip(), "乙的专精任务正在进行，无法开始新的伙伴技能专精任务");
    EXPECT_TRUE(Sent(297).empty());
}

TEST_F(SkillZhuanJingTest, RowStopsAtTheHeroLevelAndShowsNothingWhileInactive) {
    auto* p = OpenPanel<HeroSkillPanel>(PANEL_ID::HERO_JINENG_PanelEx);
    ASSERT_NE(p, nullptr);
    p->Create(hero);
    Frame();
    HeroSkillZhuanJingBar* row = p->zhuanjingSkill.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtLevel->text(), "Lv.0");
    EXPECT_EQ(row->txtYingBi->text(), "0");
    EXPECT_EQ(row->txtYiJian->text(), "0");
    EXPECT_NE(row->txtDesc->text().find("提升0%"), std::string::npos);
    EXPECT_FALSE(row->redpoint->activeSelf());
    EXPECT_EQ(p->txtLingQu->text(), "领取任务");

    // The level is written straight to the hero, so a message has to follow before the row
    // redraws. That message also lists 500, which makes its mastery active.
    hero->zs6SkillLevel = 10;
    Send1127(-1, {}, {500});
    EXPECT_EQ(row->txtLevel->text(), "Lv.10");
    EXPECT_NE(row->txtDesc->text().find("提升25%"), std::string::npos);
    EXPECT_FALSE(p->btnOpenZhuanJing->activeSelf());
    row->ClickUp();
    EXPECT_EQ(LastTip(), "专精技能不能超过角色等级");
    // Mastery upgrades share their request with ordinary skills and are told apart by a skillId of
    // -1.
    auto mastery = [this] {
        std::vector<nlohmann::json> out;
        for (const auto& r : Skill14())
            if (r.value("skillId", 0) == -1) out.push_back(r);
        return out;
    };
    EventCenter::instance->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(500));
    EXPECT_TRUE(mastery().empty()); // the skill rows answer it; the mastery row stays put

    // One level below the hero's 10, so a single step is still allowed. The request names the hero
    // by its index, 7, and not by its template id, 500.
    hero->zs6SkillLevel = 9;
    Send1127(-1, {}, {500});
    row->ClickUp();
    ASSERT_EQ(mastery().size(), 1u);
    EXPECT_EQ(Body(mastery()[0], {"heroIndex", "skillId", "operate"}), nlohmann::json({7, -1, 1}));
}

} // namespace

namespace {

// The registration gives every player-data root its specialisation model and route, and the
// hero tabs' mastery flag reads the current model.
TEST(RegisterHeroSkills, ModelRouteAndMasteryFlag) {
    testsupport::LogCapture log;
    RegisterHeroFeature(FeaturePhase::Components);
    DataPool pool({{"hero", &RegisterHeroFeature}});
    ASSERT_TRUE(pool.skillZhuanJingModel);
    pool.UpdateModels(R"({"pd":1127,"heroId":-1,"tasks":[],"heroIds":[500]})");
    EXPECT_TRUE(pool.skillZhuanJingModel->HasHero(500));
    // Emptying the hooks first proves that registration itself fills the flag, and not something
    // left by an earlier step.
    HeroAttrHooks::hooks = {};
    RegisterHeroFeature(FeaturePhase::Components); // fills the flag again
    // The flag is asked with just a hero id, so the test first makes sure that the current pool is
    // the one that got the message.
    ASSERT_EQ(DataPool::instance, &pool);
    {
        EXPECT_TRUE(HeroAttrHooks::IsZhuanJing(500));
        EXPECT_FALSE(HeroAttrHooks::IsZhuanJing(501));
    }
}

} // namespace
