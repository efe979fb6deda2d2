/*
 * Checks equipment rows, set membership, set bonuses and the price tables for appraisal and
 * strengthening. Tables are loaded through Fill and read back through the pools. Set lookups by
 * position also read the reincarnation count from the shared ConfigGameState.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticEquipAttributeVo.h"
#include "startup/config/StaticEquipJianDingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "tests/startup/TableText.h"

TEST(EquipTables, AttributeLinesPreviewAndWearPosition) {
    StaticEquipPool pool;
    Fill(pool, CrLfTable({"1,1,n,i,5,9,0|0,6|80,0#0,9|5,0,1,1,d1,d,x,x",
                          "2,2,n,i,5,3,5|120#5|150,0|0,0|0,0|0,1,1,1,d1,d,x,x,1",
                          "3,3,n,i,5,4,0|0,0|0,0|0,0|0,1,1,1,d1,d,x,x,0",
                          "4,4,n,i,5,4,,0|0,0|0,0|0,1,1,1,d1,d,x,x,0"}));
    // The fourth row is dropped because its first attribute cell is blank; an unused attribute has
    // to be written as 0|0 or 0#0.
    ASSERT_EQ(pool.datapool.size(), 3u);
    const StaticEquipVo& weapon = *pool.GetStaticDataVo(1);
    // The position cell is not always copied as it stands: 9 becomes wear position 7, while the
    // armour's 3 stays 3.
    EXPECT_EQ(weapon.warePos, 7);
    EXPECT_TRUE(weapon.att1.empty());
    ASSERT_EQ(weapon.atts.size(), 2u);
    EXPECT_EQ(weapon.atts[0].attLogic, 6);
    EXPECT_EQ(weapon.atts[1].attLogic, 9);
    EXPECT_EQ(weapon.zhuanshen, 0);  // 17 cells

    const StaticEquipVo& armour = *pool.GetStaticDataVo(2);
    EXPECT_EQ(armour.warePos, 3);
    EXPECT_EQ(armour.att1.size(), 2u);
    // The preview list takes the first item of each filled attribute cell, so 5|120#5|150
    // contributes 120 alone.
    ASSERT_EQ(armour.atts.size(), 1u);
    EXPECT_EQ(armour.atts[0].attValue, 120.0);
    EXPECT_EQ(armour.zhuanshen, 1);
    EXPECT_TRUE(pool.GetStaticDataVo(3)->atts.empty());
}

TEST(EquipTables, SetPiecesByIdAndByPosition) {
    StaticEquipPool pool;
    Fill(pool, CrLfTable({"1,1,n,i,5,1,0|0,0|0,0|0,0|0,0,1,1,d1,d,x,x,0", "2,2,n,i,5,1,0|0,0|0,0|0,0|0,4,1,1,d1,d,x,x,0",
                          "3,3,n,i,5,1,0|0,0|0,0|0,0|0,4,1,1,d1,d,x,x,1", "4,4,n,i,5,2,0|0,0|0,0|0,0|0,4,1,1,d1,d,x,x"}));
    // Set id 0 means no set, so the first row is not returned even though its cell holds 0.
    EXPECT_TRUE(pool.GetTaoZhuangData(0).empty());
    EXPECT_EQ(pool.GetTaoZhuangData(4).size(), 3u);
    // Three rows share position 1, but the first has no set and the third needs count 1, leaving
    // id 2. With the count at 1 the third is chosen instead.
    ASSERT_EQ(pool.GetTaoZhuangByPos(1).size(), 1u);
    EXPECT_EQ(pool.GetTaoZhuangByPos(1)[0]->id, 2);
    ConfigGameState::Get().zhuanshen = [] { return 1; };
    ASSERT_EQ(pool.GetTaoZhuangByPos(1).size(), 1u);
    EXPECT_EQ(pool.GetTaoZhuangByPos(1)[0]->id, 3);
    // The state is shared with later tests, so the callback must be cleared.
    ConfigGameState::Get().zhuanshen = nullptr;
}

TEST(EquipTables, SetBonusesByPieceCount) {
    StaticEquipTaoZhuangPool pool;
    Fill(pool, CrLfTable({"1,6|500,35|100#9|100,11|80,0|0,0|0,0|0,0|0,a", "2,0|0,0|0,0|0,36|60,0|0,0|0,0#0,b",
                          "3,0|0,0|0,0|0,0|0,0|0,0|0,0|0,c", "4,,0|0,0|0,0|0,0|0,0|0,0|0,d"}));
    ASSERT_EQ(pool.datapool.size(), 3u);
    const StaticEquipTaoZhuangVo& a = *pool.GetStaticDataVo(1);
    // The seven bonus cells stand for 2 to 8 pieces, and the maximum is the highest filled one.
    // Here the third cell, 11|80, is the last filled, giving 4.
    EXPECT_EQ(a.taozhuangMaxNum, 4);
    auto bonuses = a.GetAttribute();
    ASSERT_EQ(bonuses.size(), 3u);
    EXPECT_EQ(bonuses[0].num, 2);
    EXPECT_EQ(bonuses[1].num, 3);
    EXPECT_EQ(bonuses[1]._att.attLogic, 35);  // only the first item of a bonus list
    EXPECT_EQ(bonuses[2].num, 4);
    EXPECT_FALSE(a.att5.has_value());

    const StaticEquipTaoZhuangVo& b = *pool.GetStaticDataVo(2);
    // A gap before the bonus does not matter: the fourth cell alone is filled, so the single bonus
    // needs 5 pieces.
    EXPECT_EQ(b.taozhuangMaxNum, 5);
    ASSERT_EQ(b.GetAttribute().size(), 1u);
    EXPECT_EQ(b.GetAttribute()[0].num, 5);
    EXPECT_EQ(pool.GetStaticDataVo(3)->taozhuangMaxNum, 0);
}

TEST(EquipTables, AppraisalAndStrengtheningPrices) {
    StaticEquipJianDingPool jianDing;
    Fill(jianDing, CrLfTable({"1,10", "2,20", "2,99"}));
    // With a repeated key the first row wins, so 99 is ignored.
    EXPECT_EQ(jianDing.GetStaticDataVo(2)->ronglianzhi, 20);
    StaticEquipStrengPool streng;
    Fill(streng, CrLfTable({"1,200,5", "2,400"}));
    EXPECT_EQ(streng.GetStaticDataVo(1)->xilianRmb, 5);
    // A missing third cell reads as 0 and does not reject the row.
    EXPECT_EQ(streng.GetStaticDataVo(2)->xilianRmb, 0);
    EXPECT_EQ(streng.GetStaticDataVo(3), nullptr);

    StaticEquipStrengVo s("3|40|7|1.5");
    EXPECT_EQ(s.type, 3);
    EXPECT_EQ(s.value, 40);
    EXPECT_EQ(s.logic, 7);
    EXPECT_FLOAT_EQ(s.logicValue, 1.5f);
}
