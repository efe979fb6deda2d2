/*
 * Drives one skill row through its click methods and the upgrade-all event, then checks the labels
 * it draws, the tip it raises and the requests with id 14 it sends. The fixture builds a hero, a
 * skill, its prices and the row; tests alter those shared objects and call Draw() when the row has
 * to take the change in. Gold and the hero's slots need no redraw, since the row reads them at the
 * click. The last test follows SkillSpendReport, which a click arms and the server's messages
 * disarm.
 */
#include <nlohmann/json.hpp>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/HeroSkillBar.h"
#include "hero/skill/SkillSpendReport.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticSkillPool.h"

namespace {

class HeroSkillBarTest : public HeroSkillTest {
protected:
    // The skill stands at level 4 and prices exist for levels 1 to 5, so one more upgrade is
    // possible before the table runs out. Hero level 10 and 100000 gold keep the other limits out
    // of the way until a test lowers them.
    HeroSkillBarTest() {
        AddHero(500);
        hero = OwnHero(7, 500);
        hero->level = 10;
        AddSkill(11, 3, 50);
        for (int L = 1; L <= 5; ++L) AddCost(3, L, 1999);
        skill = Skill(11, 4);
        hero->skills = {skill};
        game().dataPool->roleVo.gold = 100000;
        plat::GameObject* go = Instantiate("UI/SkillPanel/HeroSkillBar");
        bar = go ? go->GetComponent<HeroSkillBar>() : nullptr;
    }
    // The constructor can only leave bar null when the template fails to load, as ASSERT macros
    // need a function returning void. Failing here keeps the test body from running on a null row.
    void SetUp() override { ASSERT_NE(bar, nullptr); }
    // The panel hero is set before Create(), so the row is built with its owner already in place.
    // Only a raw pointer is handed over; the fixture's shared_ptr keeps the hero alive.
    void Draw() {
        game().dataPool->uiData->nowHeroPanelHero = hero.get();
        bar->Create(std::any(skill));
    }
    static std::string T(plat::Ref<plat::UILabel>& l) { return l.Get()->text(); }
    // The operate codes in sending order; a request without the key counts as 0.
    std::vector<int> Operates() {
        std::vector<int> ops;
        for (const auto& r : Skill14()) ops.push_back(r.value("operate", 0));
        return ops;
    }

    std::shared_ptr<HeroVo> hero;
    std::shared_ptr<SkillVo> skill;
    HeroSkillBar* bar = nullptr;
};

TEST_F(HeroSkillBarTest, DiscountedPriceIsShownAndComparedWithGold) {
    // 1999 less 10 percent is 1799.1, drawn as 1799. The same whole number is the limit for the
    // click: 1798 is refused and 1799 is enough.
    discount = 10;
    Draw();
    EXPECT_EQ(T(bar->txtYingBi), "1799");
    EXPECT_EQ(T(bar->txtLevel), "Lv.4");
    game().dataPool->roleVo.gold = 1798;
    bar->ClickUp();
    EXPECT_EQ(LastTip(), "金币不足");
    EXPECT_TRUE(Skill14().empty());
    game().dataPool->roleVo.gold = 1799;
    bar->ClickUp();
    ASSERT_EQ(Skill14().size(), 1u);
    EXPECT_EQ(Body(Skill14()[0], {"heroIndex", "skillId", "operate", "pos"}), nlohmann::json({7, 11, 1, 0}));
}

TEST_F(HeroSkillBarTest, GoldBelowTheFirstPriceStillUpgradesToTheLimit) {
    // 100 gold buys nothing at 1999, so the price sum stays 0. The click still sends operate 4, so
    // this path has no gold check of its own in the row.
    game().dataPool->roleVo.gold = 100;
    Draw();
    EXPECT_EQ(bar->maxPrice, 0);
    EXPECT_EQ(T(bar->txtYiJian), "0");
    bar->ClickYiJian();
    EXPECT_EQ(Operates(), std::vector<int>({4}));
}

TEST_F(HeroSkillBarTest, UpgradeStopsAtTheHeroLevelAndAtTheLastPricedLevel) {
    struct Case {
        int level, heroLevel;
        bool sends;
    } cases[] = {{4, 5, true}, {5, 5, false}, {5, 10, false /* no price for level 6 */}};
    // 4/5 has one level left. 5/10 lifts the hero's limit and leaves only the missing price to
    // stop the upgrade.
    for (const Case& c : cases) {
        // Requests and tips pile up across the loop, so both are emptied or a later case would
        // count an earlier one's.
        session().ClearRequests();
        ui->tips.clear();
        skill->skillLevel = c.level;
        hero->level = c.heroLevel;
        Draw();
        bar->ClickUp();
        EXPECT_EQ(Skill14().size(), c.sends ? 1u : 0u) << c.level << "/" << c.heroLevel;
        if (!c.sends) { EXPECT_EQ(LastTip(), "技能已达最高级"); }
    }
}

TEST_F(HeroSkillBarTest, LockedSkillRefusesItsButtonsAndIsSkippedByUpgradeAll) {
    skill->skillLock = true;
    Draw();
    bar->ClickUp();
    EXPECT_EQ(LastTip(), "技能强化上锁中");
    ui->tips.clear();
    // The event names the hero by template id 500, not by its index 7. A locked row skips it
    // without a tip, unlike the direct click above.
    EventCenter::instance->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(500));
    EXPECT_TRUE(Skill14().empty());
    EXPECT_TRUE(ui->tips.empty());

    skill->skillLock = false;
    Draw();
    // Another hero's event and another screen's payload on the same id are not this row's.
    EventCenter::instance->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(501));
    EventCenter::instance->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(std::string("x")));
    EXPECT_TRUE(Skill14().empty());
    EventCenter::instance->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(500));
    // Draw() has run twice on this row, yet one event gives one request.
    EXPECT_EQ(Operates(), std::vector<int>({4}));
}

TEST_F(HeroSkillBarTest, MainRolePutsASkillIntoTheFirstFreeSlot) {
    AddHero(80000001);
    auto main = OwnHero(1, 80000001);
    main->isMainRole = true;
    main->level = 10;
    AddSkill(21, 3).chufaType = 1;
    auto s = Skill(21, 2);
    main->skills = {s};
    main->zhuDongSkills = {5, 6, 7};
    game().dataPool->uiData->nowHeroPanelHero = main.get();
    bar->Create(std::any(s));
    bar->ClickBg();
    EXPECT_EQ(LastTip(), "主动技能槽已满，请先移除一个主动技能");
    EXPECT_TRUE(Skill14().empty());
    // The first zero is at position 1, which becomes pos in the request; operate 2 is the code for
    // filling a slot.
    main->zhuDongSkills = {5, 0, 0};
    bar->ClickBg();
    ASSERT_EQ(Skill14().size(), 1u);
    EXPECT_EQ(Body(Skill14()[0], {"heroIndex", "skillId", "operate", "pos"}), nlohmann::json({1, 21, 2, 1}));
}

TEST_F(HeroSkillBarTest, SpendIsReportedOnlyAfterTheAnswer) {
    Draw();
    bar->ClickUp();
    ASSERT_TRUE(SkillSpendReport::Armed());
    const nlohmann::json role = {{"pd", Opcodes::RESPONSE_ROLE_INFO}}, refused = {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}};
    // Calls the event directly, without the data pool's router that Push() goes through. The event
    // carries a pointer, so the message has to live until the call returns.
    auto raise = [](int pd, const nlohmann::json& m) { EventCenter::instance->CallEvent(pd, EventParam(&m)); };
    raise(Opcodes::RESPONSE_ROLE_INFO, role); // a role push before the answer is not the spend
    EXPECT_TRUE(SkillSpendReport::Armed());
    raise(Opcodes::RESPONSE_SUCCESS_PACKAGE, refused); // refused: nothing to report
    EXPECT_FALSE(SkillSpendReport::Armed());

    bar->ClickUp();
    // Request id 106 is not the skill request's 14, so this hero message is not taken for the
    // answer and the report stays armed.
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 106}, {"heros", nlohmann::json::array()}});
    EXPECT_TRUE(SkillSpendReport::Armed());
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 14}, {"heros", nlohmann::json::array()}});
    EXPECT_TRUE(SkillSpendReport::Armed()); // the gold comes next
    raise(Opcodes::RESPONSE_ROLE_INFO, role);
    EXPECT_FALSE(SkillSpendReport::Armed());
}

} // namespace
