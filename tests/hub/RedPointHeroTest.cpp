/*
 * Exercises the per-hero predicates of RedPointTool by building model state by hand and calling
 * them directly, with no panel and no event involved. Each test sets its progress gate or rebirth
 * count on the shared HubReads record, adds heroes, table rows and bag entries through the
 * fixture, and compares the returned flags. Inputs are moved across a limit one step at a time, so
 * a changed answer points to one rule. Where a hero is locked, placed or sent exploring after an
 * earlier call, the test raises updateNoShangZhen before it asks again.
 */
#include "RedPointFixture.h"

#include "equip/model/EquipModel.h"
#include "hub/reddot/RedPointTool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/text/EquipVo.h"

namespace {

using T = RedPointTool;

// Two candidates in the bag are required for an empty slot to light. The first hero lacks a
// helmet, the second an off-hand piece.
TEST_F(RedPointTest, WearDotNeedsTwoCandidatesAndNeverAnOffHandBesideATwoHandedWeapon) {
    hub.guajiLevel = 100;
    AddEquipRow(101, 1, 1); // helmet
    AddEquipRow(108, 8, 8); // off hand
    // The row has ware type 9 but position 7, so a two-handed weapon sits in the weapon position
    // and leaves position 8 empty.
    AddEquipRow(109, 9, 7); // two-handed
    // Fill every other position so only the slot under test is empty.
    HeroVo& h = AddHero(5, 900);
    // Rows 202 to 207 take the positions 2 to 7. Their template is 200 + pos, so equipped pieces
    // and rows match without a separate map.
    for (int pos = 2; pos <= 7; ++pos) {
        AddEquipRow(200 + pos, pos, pos);
        auto e = std::make_shared<EquipVo>();
        e->index = 500 + pos;
        e->equipTemlateId = 200 + pos;
        h.equips.push_back(e);
    }
    // The off hand fills position 8, which leaves position 1 as the sole gap. A helmet is then the
    // one thing the bag can supply.
    auto off = std::make_shared<EquipVo>();
    off->index = 600;
    off->equipTemlateId = 108;
    h.equips.push_back(off);
    BagPiece(1, 101);
    EXPECT_FALSE(T::ZhuangBeiUp(h)) << "one helmet";
    BagPiece(2, 101);
    EXPECT_TRUE(T::ZhuangBeiUp(h)) << "two helmets";

    HeroVo& two = AddHero(6, 901);
    // The two helmets from the first half must go, or the bag would hold more than the off-hand
    // pieces under test.
    pool().equipModel->items.clear();
    // Position 1 reuses the helmet row 101 and positions 2 to 6 reuse rows 202 to 206. Position 7
    // is left for the two-handed weapon.
    for (int pos = 1; pos <= 6; ++pos) {
        auto e = std::make_shared<EquipVo>();
        e->index = 700 + pos;
        e->equipTemlateId = pos == 1 ? 101 : 200 + pos;
        two.equips.push_back(e);
    }
    // With this weapon on, position 8 is empty and the bag gets three off-hand pieces, more than
    // the two that lit the helmet slot. The expected false therefore comes from the weapon, not
    // from too few candidates.
    auto big = std::make_shared<EquipVo>();
    big->index = 800;
    big->equipTemlateId = 109;
    two.equips.push_back(big);
    BagPiece(3, 108);
    BagPiece(4, 108);
    BagPiece(5, 108);
    EXPECT_FALSE(T::ZhuangBeiUp(two));
}

// The single price row costs 50 gold at level 1.
TEST_F(RedPointTest, StrengthenNeedsGoldStrictlyAboveThePriceAndALevelBelowTheRole) {
    hub.guajiLevel = 100;
    StaticStrengPriceVo row;
    row.level = 1;
    row.needGold = 50;
    tables.staticEquipStrengPool->datapool.push_back(row);
    HeroVo& h = AddHero(5, 900);
    auto e = std::make_shared<EquipVo>();
    e->equipTemlateId = 1;
    h.equips.push_back(e);
    struct Case {
        int64_t gold;
        int role;
        bool lock;
        // Gold of exactly 50 is not enough and 51 is. The last two cases keep 51 gold and fail
        // through a role level of 0 and through the lock on the piece.
        bool want;
    } cases[] = {{50, 60, false, false}, {51, 60, false, true}, {51, 0, false, false}, {51, 60, true, false}};
    for (const Case& c : cases) {
        pool().roleVo.gold = c.gold;
        pool().roleVo.level = c.role;
        e->strengSuo = c.lock;
        EXPECT_EQ(T::ZhuangBeiStrength(h), c.want) << c.gold << " " << c.role << " " << c.lock;
    }
    hub.guajiLevel = 21;
    pool().roleVo.level = 60;
    EXPECT_FALSE(T::ZhuangBeiStrength(h)) << "the gate is progress above 21";
}

// The pill half crosses role level 49 to 50 with the same item in the bag, then goes back to 49 so
// that the strength lock alone turns the answer off.
TEST_F(RedPointTest, PillsStopAtRoleLevelFiftyAndBondsAtLevelFour) {
    hub.guajiLevel = 100;
    StaticHeroDanYaoVo cap;
    cap.level = 1;
    cap.liliang = 10;
    tables.staticHeroDanYaoPool->datapool.push_back(cap);
    HeroVo& h = AddHero(5, 900);
    AddItem(4000005, 1);
    pool().roleVo.level = 49;
    EXPECT_TRUE(T::DanYao(h));
    pool().roleVo.level = 50;
    EXPECT_FALSE(T::DanYao(h));
    pool().roleVo.level = 49;
    h.suoliliang = 1;
    EXPECT_FALSE(T::DanYao(h)) << "locked";

    StaticHeroVo row;
    row.color = 3;
    // Each of the four row values equals the 5 the role holds, so the passing case at level 3 also
    // shows that an exact match is enough here, unlike the gold price of strengthening.
    row.jiban1 = row.jiban2 = row.jiban3 = row.jiban4 = 5;
    pool().roleVo.jiban = 5;
    struct Case {
        int level;
        int color;
        bool main;
        // The first case passes. The others fail through bond level 4, colour 2 and being the main
        // role.
        bool want;
    } cases[] = {{3, 3, false, true}, {4, 3, false, false}, {0, 2, false, false}, {0, 3, true, false}};
    for (const Case& c : cases) {
        h.jibanLevel = c.level;
        row.color = c.color;
        h.isMainRole = c.main;
        EXPECT_EQ(T::JiBan(row, h), c.want) << c.level << " " << c.color;
    }
}

TEST_F(RedPointTest, StarUpNeedsFiveIdleHeroesOfTheStarAndRankUpStopsAtSix) {
    HeroVo& h = AddHero(5, 900, 3);
    // Together with h there are now five heroes of star 3, yet the answer is false: the hero being
    // raised does not count among its own five.
    for (int i = 0; i < 4; ++i) AddHero(10 + i, 910 + i, 3);
    EXPECT_FALSE(T::ShengXingShengJie(h)[0]) << "four";
    // This hero shares template 900 with h, so it serves both results: the fifth idle hero for
    // index 0 and the spare copy for index 1.
    HeroVo& fifth = AddHero(20, 900, 3);
    EXPECT_TRUE(T::ShengXingShengJie(h)[0]) << "five";
    EXPECT_TRUE(T::ShengXingShengJie(h)[1]) << "a spare copy";
    // Locked, placed and exploring heroes do not count.
    fifth.suo = true;
    // Each of the three exclusions takes one hero out of the five and leaves four. The previous
    // one is undone first, so no two overlap.
    heroes().updateNoShangZhen = true;
    EXPECT_FALSE(T::ShengXingShengJie(h)[0]);
    fifth.suo = false;
    lineUps.places = {10, 0, 0, 0, 0, 0};
    heroes().updateNoShangZhen = true;
    EXPECT_FALSE(T::ShengXingShengJie(h)[0]);
    lineUps.places = {0, 0, 0, 0, 0, 0};
    heroes().updateNoShangZhen = true;
    reads().tansuo = std::make_shared<HubReads::TanSuo>();
    reads().tansuo->heroIndexs = {11};
    EXPECT_FALSE(T::ShengXingShengJie(h)[0]);
    reads().tansuo.reset();
    // The spare copy is unlocked and unplaced again, so rank 6 is what turns index 1 off.
    h.pinjie = 6;
    EXPECT_FALSE(T::ShengXingShengJie(h)[1]) << "rank 6";
}

// The slot check takes the main role's template id, not its index.
TEST_F(RedPointTest, AssistSlotsNeedThreeRebirthsAndAFullLineUpHasNoFreePlace) {
    hub.zhuanshen = 2;
    reads().zhuzhan = std::make_shared<HubReads::ZhuZhan>();
    AddHero(1, 80000001);
    AddHeroRow(920, 5);
    AddHero(30, 920);
    EXPECT_FALSE(T::ZhuZhanCell(80000001));
    hub.zhuanshen = 3;
    EXPECT_TRUE(T::ZhuZhanCell(80000001)) << "an empty open slot and a quality-5 idle hero";

    for (int i = 0; i < 5; ++i) AddHero(40 + i, 930 + i);
    // Hero 30 stays outside this line-up, so an idle candidate exists and the false answer comes
    // from the lack of a free place. Clearing the last place below is then enough to light the
    // dot.
    lineUps.places = {1, 40, 41, 42, 43, 44};
    heroes().updateNoShangZhen = true;
    EXPECT_FALSE(T::BuZhen()) << "main role and five companions";
    lineUps.places = {1, 40, 41, 42, 43, 0};
    EXPECT_TRUE(T::BuZhen());
}

TEST_F(RedPointTest, MasteryNeedsMoreThanFiveRebirths) {
    hub.zhuanshen = 5;
    reads().zhuanJing = std::make_shared<HubReads::Progress>();
    HeroVo& h = AddHero(5, 900);
    StaticZhuanSheng6Vo row;
    // The row is keyed by the hero's template 900. It is in place before the first check, so at 5
    // rebirths the count is what holds the dot back.
    row.heroTempelateId = 900;
    tables.staticZhuanSheng6Pool->datapool.push_back(row);
    EXPECT_FALSE(T::SkillZhuanJing(h));
    hub.zhuanshen = 6;
    EXPECT_TRUE(T::SkillZhuanJing(h)) << "no mastery task running";
    reads().zhuanJing->id = 901;
    EXPECT_FALSE(T::SkillZhuanJing(h)) << "another hero's task";
}

} // namespace
