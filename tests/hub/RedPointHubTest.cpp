/*
 * Tests the RedPointManager singleton, which keeps the hub's red dot flags, together with the
 * parts of RedPointTool it depends on. Events on the EventCenter bus make the manager recompute
 * flags from RedPointTool, and a screen that registers later on the same event reads the fresh
 * values. Other tests call the line-up aggregates directly with a chosen order of heroes, or
 * compare the manager's raw bytes to prove which flags a call touched. The manager, the bus and
 * the script hooks are shared between tests, so listeners and hooks added here are taken off
 * again.
 */
#include "RedPointFixture.h"

#include <nlohmann/json.hpp>

#include <any>
#include <cstring>
#include <string>

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "support/LogCapture.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "ui/text/EquipVo.h"
#include "startup/config/StaticSkillPool.h"

namespace {

// Returns a reference to the one shared manager, so a flag written through it is what the
// aggregates and screens read.
RedPointManager& Hub() { return *RedPointManager::Instance(); }

// A hero whose one open skill can be raised for 10 gold (the role holds more).
void GiveRaisableSkill(HeroVo& h, StaticDataPool& tables) {
    h.level = 10;
    auto s = std::make_shared<SkillVo>();
    s->skillId = 7;
    s->skillLevel = 1;
    s->open = true;
    h.skills.push_back(s);
    h.zhuDongSkills.push_back(7);
    // The rows are added once per table set, so several heroes can be given the skill without
    // duplicate rows. The skill row leads to the cost row through cost id 3, and the cost row is
    // that of level 2, the level after the hero's current 1.
    if (!tables.staticSkillPool->GetStaticDataVo(7)) {
        StaticSkillVo row;
        row.templateId = 7;
        row.maxLevel = 10;
        row.costId = 3;
        tables.staticSkillPool->datapool.push_back(row);
        StaticSkillCostVo cost;
        cost.id = 3;
        cost.level = 2;
        cost.price = 10;
        tables.staticSkillCostPool->datapool.push_back(cost);
    }
}

TEST_F(RedPointTest, TheHubListensFromTheFirstEndOfStartOnceAndAScreenAfterItSeesFreshFlags) {
    hub.guajiLevel = 100;
    reads().jjc = std::make_shared<HubReads::Jjc>();
    EventCenter& bus = *EventCenter::instance;
    // Before the first end of start nothing is computed.
    bus.CallEvent(Opcodes::RESPONSE_JJC_DATA, std::any());
    // The arena record is already present, so the flag would be true had anything listened. It
    // turns true in Init below.
    EXPECT_FALSE(Hub().blJJC);
    Hub().Init();
    EXPECT_TRUE(Hub().blJJC) << "Start computes every flag";
    Hub().Init(); // a second end of start adds no listener
    int runs = 0;
    // Starts as true, the opposite of the expected value, so a listener that never read the flag
    // could not pass the test.
    bool seen = true;
    struct Screen {
        int* runs;
        bool* seen;
        void On(const std::any&) {
            ++*runs;
            *seen = RedPointManager::Instance()->blJJC;
        }
    } screen{&runs, &seen};
    // Registered after Init, so the manager's own listener comes first on this event. With the
    // order reversed the screen would read the flag from before the change.
    bus.AddListener(Opcodes::RESPONSE_JJC_DATA, CallBackFunctionWithObject(&screen, &Screen::On));
    // Five attacks used and the reward taken leave nothing to show, which turns the predicate
    // false.
    reads().jjc->todayAttackTimes = 5;
    reads().jjc->todayReward = true;
    bus.CallEvent(Opcodes::RESPONSE_JJC_DATA, std::any(3)); // an int argument, not a message
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(seen) << "the screen's listener read the flag the hub had just recomputed";
    // The bus holds a pointer to a local object, so it must be removed before the test returns. An
    // equal callback built anew is enough to find the registration.
    bus.RemoveListener(Opcodes::RESPONSE_JJC_DATA, CallBackFunctionWithObject(&screen, &Screen::On));
}

// Three steps must run in order within one event: the main role's own flag, the line-up aggregate
// that borrows it, then the screen's listener.
TEST_F(RedPointTest, AScreensHeroListenerReadsTheMainRoleFlagsTheHubJustRecomputed) {
    hub.guajiLevel = 100;
    StaticStrengPriceVo price;
    price.level = 1;
    price.needGold = 50;
    tables.staticEquipStrengPool->datapool.push_back(price);
    HeroVo& role = AddHero(1, 80000001);
    role.equips.push_back(std::make_shared<EquipVo>());
    lineUps.places = {1, 0, 0, 0, 0, 0};
    // 10 gold is below the price of 50, so the flags start false. The later 100 is above it, and
    // nothing is recomputed until the event is raised.
    pool().roleVo.gold = 10;
    Hub().Init();
    EXPECT_FALSE(Hub().blMainZhuangBeiStrength);
    bool seen = false;
    struct Screen {
        bool* seen;
        void On(const std::any&) { *seen = RedPointManager::Instance()->blHeroZhuangBeiStrength; }
    } screen{&seen};
    EventCenter::instance->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(&screen, &Screen::On));
    pool().roleVo.gold = 100;
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, std::any());
    EXPECT_TRUE(seen) << "the line-up aggregate took the main role's fresh flag before the screen ran";
    EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(&screen, &Screen::On));
}

TEST_F(RedPointTest, AResetClearsEveryFlagAndTheStandIns) {
    // One chained assignment lights three unrelated flags, so a reset that handled a single group
    // would still fail.
    Hub().blJJC = Hub().blMainZhuangBeiUp = Hub().blXinYangShenXiang = true;
    reads().pay = std::make_shared<HubReads::Pay>();
    pool().Init();
    const RedPointManager fresh;
    // Comparing bytes with a newly built manager covers the flags without naming them. Both sides
    // start at offset 1, so the first byte is left out of the comparison.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&Hub()) + 1, reinterpret_cast<const char*>(&fresh) + 1,
                          sizeof(RedPointManager) - 1),
              0);
    EXPECT_EQ(reads().pay, nullptr);
}

TEST_F(RedPointTest, SixtyFourRegistrationsInTheListedOrder) {
    int n = 0;
    const int* ids = RedPointManager::RegisteredIds(n);
    // An assert, because the indexes below reach 63 and would run past a shorter list.
    ASSERT_EQ(n, 64);
    EXPECT_EQ(ids[0], 1111);
    EXPECT_EQ(ids[30], 10000041);
    EXPECT_EQ(ids[40], 287);
    EXPECT_EQ(ids[63], 1147);
}

// The walk goes through the places in order and stops at the main role, taking the stored
// blMainRoleSkill instead of examining that hero again.
TEST_F(RedPointTest, StopAtMainRoleFormLendsTheMainFlagOrExaminesCompanionsFirst) {
    pool().roleVo.gold = 100;
    AddHero(1, 80000001);
    // The hero can raise a skill for 10 of the role's 100 gold, so examining it gives true. A
    // false result therefore proves the walk never reached it.
    GiveRaisableSkill(AddHero(5, 900), tables);
    Hub().blMainRoleSkill = false;
    lineUps.places = {1, 5, 0, 0, 0, 0};
    Hub().UpdateHuoBanSkillPt();
    EXPECT_FALSE(Hub().blHeroSkill) << "the main role in place 1 ends the walk with its own flag";
    Hub().blMainRoleSkill = true;
    Hub().UpdateHuoBanSkillPt();
    EXPECT_TRUE(Hub().blHeroSkill);
    Hub().blMainRoleSkill = false;
    // Place 1 now holds the companion and the main flag is false, so true can come from the
    // companion alone.
    lineUps.places = {5, 0, 0, 0, 0, 1};
    Hub().UpdateHuoBanSkillPt();
    EXPECT_TRUE(Hub().blHeroSkill) << "the companion before the main role is examined";
}

TEST_F(RedPointTest, ArtifactAggregateIsTheOrOfMainAndCompanions) {
    AddHero(1, 80000001);
    // The main role stands alone in the third place, so the aggregate must equal its flag in both
    // rounds and the zero places add nothing.
    lineUps.places = {0, 0, 1, 0, 0, 0};
    for (bool main : {false, true}) {
        Hub().blMainShenQi = main;
        Hub().UpdateHuoBanShenQiPt();
        EXPECT_EQ(Hub().blHeroShenQi, main);
    }
}

TEST_F(RedPointTest, MasteryAggregateNeedsSixRebirths) {
    hub.zhuanshen = 5;
    // Set to true beforehand, so the test shows that the update clears an old flag and does not
    // merely leave it alone.
    Hub().blHeroZhuanSheng6 = true;
    AddHero(5, 900);
    lineUps.places = {5, 0, 0, 0, 0, 0};
    reads().zhuanJing = std::make_shared<HubReads::Progress>(); // would light at R 6 with a row
    Hub().UpdateHuoBanZhuanSheng6Pt();
    EXPECT_FALSE(Hub().blHeroZhuanSheng6);
}

TEST_F(RedPointTest, TitlesChangeOnlyTheBattlefieldCopyFlag) {
    // The current time lies between the start and end times given below, so the battlefield is
    // open when the titles event arrives.
    SetNow(1'700'000'000'000);
    auto ky = std::make_shared<HubReads::KuangYe>();
    ky->startTime = 1'600'000'000'000;
    ky->endTime = 1'800'000'000'000;
    ky->challengeTime = 1;
    reads().kuangYe = ky;
    // A full copy of the manager serves as the snapshot. After the one expected flag is put back,
    // a byte comparison of the whole object reveals any other change.
    RedPointManager before = Hub();
    Hub().OnChengHao(std::any());
    EXPECT_TRUE(Hub().blKuangYeZhanChang);
    Hub().blKuangYeZhanChang = before.blKuangYeZhanChang;
    EXPECT_EQ(std::memcmp(&before, &Hub(), sizeof(RedPointManager)), 0);
}

TEST_F(RedPointTest, AMissingModelReadsFalseAndIsLoggedOnce) {
    // The record of models already reported outlives a test, so an earlier miss could otherwise
    // swallow the line counted here.
    RedPointTool::ForgetMissing();
    hub.guajiLevel = 100;
    testsupport::LogCapture log;
    EXPECT_FALSE(RedPointTool::JJC());
    EXPECT_FALSE(RedPointTool::JJC());
    int lines = 0;
    // Adds 1 for each line that names the model. Two calls with no arena record must give a total
    // of 1.
    for (const std::string& l : log.Lines()) lines += l.find("JjcModel") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(RedPointTest, AScriptReplacesAPredicateByName) {
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    hub.guajiLevel = 100;
    // With these values the built-in predicate answers false, so a true answer can come from the
    // script alone.
    reads().jjc = std::make_shared<HubReads::Jjc>(HubReads::Jjc{5, true});
    EXPECT_FALSE(RedPointTool::JJC());
    ASSERT_TRUE(env.Run(R"(PatchHook("RedPointTool.JJC", function() return true end))", "patch"));
    EXPECT_TRUE(RedPointTool::JJC());
    // Both heroes below share template 900 and differ in index, so the two answers prove that the
    // script receives the hero's index.
    ASSERT_TRUE(env.Run(R"(PatchHook("RedPointTool.ZhuangBeiUp", function(heroIndex) return heroIndex == 5 end))", "patch"));
    EXPECT_TRUE(RedPointTool::ZhuangBeiUp(AddHero(5, 900)));
    EXPECT_FALSE(RedPointTool::ZhuangBeiUp(AddHero(6, 900)));
    // The hooks live in a shared object and would change later tests. The final check shows that
    // clearing one brings the built-in answer back.
    hooks.Clear("RedPointTool.JJC");
    hooks.Clear("RedPointTool.ZhuangBeiUp");
    EXPECT_FALSE(RedPointTool::JJC());
}

} // namespace
