/*
 * Checks the wiring between the shipped tables and the fields of StaticDataPool. CreateData yields
 * two parallel lists, table paths and untyped pool pointers, and LoadTable is then called for each
 * pair. The expected list repeats that order by hand with field names, so a path, a pointer and a
 * row count can be compared position by position. Small overloads of Rows and Address hide the
 * different ways in which the pools store their data. A last part covers pools that no table
 * fills.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticActive7Pool.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticBiWuPool.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticBingFaPool.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticBossBattleRewardPool.h"
#include "startup/config/StaticBossRewardPool.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticBuZhenPool.h"
#include "startup/config/StaticBuffPool.h"
#include "startup/config/StaticBuyGoldPool.h"
#include "startup/config/StaticChapterRewardPool.h"
#include "startup/config/StaticChengChiPool.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticChuanQiPool.h"
#include "startup/config/StaticCitySetPool.h"
#include "startup/config/StaticCommonPool.h"
#include "startup/config/StaticDaTiPool.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticEquipJianDingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticFeiJiBattleRewardPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiEnemyPool.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
#include "startup/config/StaticFeiJiGuidePool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/StaticFeiJiItemSetPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "startup/config/StaticFeiJiQianDaoPool.h"
#include "startup/config/StaticFeiJiZhuanShenPool.h"
#include "startup/config/StaticFuBenPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGameLevelSaoDangPool.h"
#include "startup/config/StaticGroupBattleConfigPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticGuidePool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "startup/config/StaticHelpPool.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticHeroHeChengPool.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanTalkPool.h"
#include "startup/config/StaticJiaYuanTalkSelfPool.h"
#include "startup/config/StaticJiaYuanZhuWuExpPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "startup/config/StaticJjcPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticKuangYeZhanChangRewardPool.h"
#include "startup/config/StaticLaXiangCostPool.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "startup/config/StaticLaXiangFuBenPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "startup/config/StaticLeYuanPool.h"
#include "startup/config/StaticLevelUpPool.h"
#include "startup/config/StaticLoginTalkPool.h"
#include "startup/config/StaticMiJingPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "startup/config/StaticMoNiZhanRewardPool.h"
#include "startup/config/StaticMusicPool.h"
#include "startup/config/StaticNpcPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticQianDaoPool.h"
#include "startup/config/StaticRandomNamePool.h"
#include "startup/config/StaticShenQiCostExpPool.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticShouChongPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "startup/config/StaticStarPool.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "startup/config/StaticTanSuoPool.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "startup/config/StaticTaskPool.h"
#include "startup/config/StaticTianFuDianPool.h"
#include "startup/config/StaticTianFuLevelUpPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticTianXiaPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticVipPool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "startup/config/StaticWeiMianZhanJiFenPool.h"
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"
#include "startup/config/StaticWuJinPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "startup/config/StaticXueZhanYaZhuPool.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "startup/config/StaticZhanChangBuffPool.h"
#include "startup/config/StaticZhanChangJiFenPool.h"
#include "startup/config/StaticZhaoYuZhanPool.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "startup/config/StaticZhenYingZhanJiFenPool.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"
#include "startup/config/StaticZhouQianDaoPool.h"
#include "startup/config/StaticZhuZhanJuQingPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// How many rows a pool holds, whatever shape it keeps them in.
template <class P>
size_t Rows(const P& pool) { return pool.datapool.size(); }
// Here datapool is either set or not, with no row count of its own, so a loaded pool counts as one
// row and an unloaded one as none.
size_t Rows(const StaticShouChongPool& pool) { return pool.datapool ? 1 : 0; }
// This pool keeps two word lists instead of a datapool. With 3 names and 2 entries in xingrongci
// the result is 5.
size_t Rows(const StaticRandomNamePool& pool) { return pool.names.size() + pool.xingrongci.size(); }
// For pbzList, which is a bare list of words in StaticDataPool and not a pool object. The generic
// version would look for a datapool member, which a vector lacks.
size_t Rows(const std::vector<std::string>& words) { return words.size(); }

// The list itself is the load target here, so its own address is what CreateData must have handed
// out.
const void* Address(const std::vector<std::string>& words) { return &words; }
// Converts to StaticPoolBase before the pointer loses its type. A base part may lie at another
// address than the whole object, so comparing untyped pointers only works when both sides start
// from the same base type. An empty unique_ptr gives null.
template <class P>
const void* Address(const std::unique_ptr<P>& pool) { return static_cast<const StaticPoolBase*>(pool.get()); }
// This overload wins over the generic one for a unique_ptr because it is more specialized, and it
// counts a missing pool as zero rows. Keep it below the overloads for special pools: the inner
// call finds only the versions declared above it, since lookup by argument type does not reach
// into an unnamed namespace. A special overload added further down would be passed over without
// notice.
template <class P>
size_t Rows(const std::unique_ptr<P>& pool) { return pool ? Rows(*pool) : 0; }

// One expected load. The pool and its rows are held as functions because the list is built before
// any table is loaded, when a row count taken at once would say nothing about the load.
struct Entry {
    std::string path;
    std::function<const void*()> pool;
    std::function<size_t()> rows;
};

} // namespace

// Every table the loading screen loads, in its order, fills the pool field it names from the
// shipped tables, and no line of them is reported.
TEST(ShippedTables, AllLoadsFillTheirPoolsInOrderWithoutAnErrorLine) {
    // Declared before the expected list, whose functions refer to it and so must not outlive it.
    // The table paths below, such as "Config/Hero", are relative to the res folder given here.
    StaticDataPool root(StaticDataPool::BuiltinTextSource(std::string(CLIENT_SOURCE_DIR) + "/res"));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    // Fills both lists in step: urls[i] is the table meant for pools[i].
    root.CreateData(urls, pools);
// A macro because the field name has to appear in two separate functions. Nothing is read from the
// field here; both functions look at it when they are called after the loads.
#define E(path, field) Entry{path, [&] { return Address(root.field); }, [&] { return Rows(root.field); }}
    // The order is part of the check, and a path is not a unique key: "Config/exp" stands at
    // position 9 for staticLevelUpPool and again at position 23 for staticExpPool, counting from
    // 0. Looking entries up by path would mix these two up. A new table in CreateData needs its
    // entry at the same position here.
    const std::vector<Entry> expected = {
        E("Config/Hero", staticHeroPool),
        E("Config/item", staticItemPool),
        E("Config/ChouJiang", staticChouJiangPool),
        E("Config/GameLevelSaoDang", staticGameLevelSaoDangPool),
        E("Config/BuyGold", staticBuyGoldPool),
        E("Config/SkillCost", staticSkillCostPool),
        E("Config/EveryDayTask", staticEveryDayTaskPool),
        E("Config/shop", staticShopPool),
        E("Config/GameLevel", staticGameLevelPool),
        E("Config/exp", staticLevelUpPool),
        E("Config/Buff", staticBuffPool),
        E("Config/Skill", staticSkillPool),
        E("Config/BuZhen", staticBuZhenPool),
        E("Config/HeroStar", staticStarUpPool),
        E("Config/Guide", staticGuidePool),
        E("Config/ChongZhi", staticChongZhiPool),
        E("Config/ShouChong", staticShouChongPool),
        E("Config/Active", staticActivePool),
        E("Config/Vip", staticVipPool),
        E("Config/Equip", staticEquipPool),
        E("Config/EquipTaoZhuang", staticEquipTaoZhuangPool),
        E("Config/EquipJianDing", staticEquipJianDingPool),
        E("Config/EquipStreng", staticEquipStrengPool),
        E("Config/exp", staticExpPool),
        E("Config/HeroTuJian", staticHeroTuJianPool),
        E("Config/HeroHeCheng", staticHeroHeChengPool),
        E("Config/HeroDanYao", staticHeroDanYaoPool),
        E("Config/JuQingJiBan", staticHeroJuQingJiBanPool),
        E("Config/Enemy", staticEnemyPool),
        E("Config/ChapterReward", staticChapterRewardPool),
        E("Config/ZhouQianDao", staticZhouQianDaoPool),
        E("Config/FuBen", staticFuBenPool),
        E("Config/TeShuFuBen", staticSpecialFuBenPool),
        E("Config/WuJing", staticWuJinPool),
        E("Config/guanqiamiaoshu", staticMiaoShuPool),
        E("Config/Boss", staticBossBattlePool),
        E("Config/BossHuoDong", staticBossHuoDongPool),
        E("Config/BossReward", staticBossBattleRewardPool),
        E("Config/HeroTianFu", staticTianFuPool),
        E("Config/HeroTianFuDian", staticTianFuDianPool),
        E("Config/HeroTianFuLevelUp", staticTianFuLevelUpPool),
        E("Config/OpenSystem", staticOpenSystemPool),
        E("Config/GuoGuanJuQing", staticGuanKaPool),
        E("Config/Active15", staticActive15Pool),
        E("Config/Active7", staticActive7Pool),
        E("Config/Jjc", staticJjcPool),
        E("Config/Boxshow", staticBoxShowPool),
        E("Config/ChengJiu", staticAchievementPool),
        E("Config/ChengHao", staticTitlePool),
        E("Config/TanSuo", staticTanSuoPool),
        E("Config/LaXiang", staticLaXiangPool),
        E("Config/LaXiangFuBen", staticLaXiangFuBenPool),
        E("Config/LaXiangCost", staticLaXiangCostPool),
        E("Config/LaXiangRenWu", staticLaXiangRenWuPool),
        E("Config/LaXiangEXup", staticLaXiangExpUpPool),
        E("Config/DaTi", staticDaTiPool),
        E("Config/ShenQiCost", staticShenQiCostExpPool),
        E("Config/ShenQiLevel", staticShenQiLevelPool),
        E("Config/ShenQiList", staticShenQiPool),
        E("Config/ShenQiShuXing", staticShenQiShuXingPool),
        E("Config/ShenQiTask", staticShenQiTaskPool),
        E("Config/pbz", pbzList),
        E("Config/HeroPiFu", staticPiFuPool),
        E("Config/ZhuanShen", staticZhuanShenPool),
        E("Config/XueZhanYaZhu", staticXueZhanYaZhuPool),
        E("Config/YuanZhengShiJian", staticYuanZhengEventPool),
        E("Config/YuanZhengXiaoGuo", staticYuanZhengBuffPool),
        E("Config/CiTy", staticCitySetPool),
        E("Config/JueXing", staticJueXingPool),
        E("Config/SystemOpen", staticSystemOpenPool),
        E("Config/GuideTip", staticGuideTipPool),
        E("Config/XinShouJingYan", staticXinShouJingYanPool),
        E("Config/LaoQuReward", staticLaoQuQianDaoPool),
        E("Config/ZhuZhan", staticZhuZhanPool),
        E("Config/ZhuZhanJuQing", staticZhuZhanJuQingPool),
        E("Config/XiaoDuiBoss", staticZuDuiBossPool),
        E("Config/XiaoDuiEveryDayTask", staticZuDuiTaskPool),
        E("Config/TargetReward", staticTargetRewardPool),
        E("Config/jiayuanzhuwuzhuansheng", staticJiaYuanZhuWuExpPool),
        E("Config/jiayuanfeiqiu", staticJiaYuanFeiQiuPool),
        E("Config/jiayuannongtian", staticJiaYuanNongTianPool),
        E("Config/jiayuanchongwu", staticJiaYuanChongWuPool),
        E("Config/jiayuanzhuangban", staticJiaYuanZhuangBanPool),
        E("Config/jiayuanzhuwu", staticJiaYuanZhuWuPool),
        E("Config/jiayuantalk", staticJiaYuanTalkPool),
        E("Config/jiayuantalkself", staticJiaYuanTalkSelfPool),
        E("Config/ZhenYinZhanTask", staticZhenYingZhanTaskPool),
        E("Config/ZhenYinZhanYaZhu", staticZhenYingZhanYaZhuPool),
        E("Config/ZhenYinZhanJiFen", staticZhenYingZhanJiFenPool),
        E("Config/ZhenYingList", staticZhenYingListPool),
        E("Config/ZhuanShen6", staticZhuanSheng6Pool),
        E("Config/MoNiZhanReward", staticMoNiZhanRewardPool),
        E("Config/JiaYuanMap", staticJiaYuanMapPool),
        E("Config/ZhounianRenWu", staticJiZiTaskPool),
        E("Config/ZhouNianDuiHuan", staticJiZiDuiHuanPool),
        E("Config/WeiMianZhanJiFen", staticWeiMianZhanJiFenPool),
        E("Config/WeiMianZhanYaZhu", staticWeiMianZhanYaZhuPool),
        E("Config/WmzRankReward", staticWeiMianZhanRankRewardPool),
        E("Config/BiaoQing", staticBiaoQingPool),
        E("Config/Music", staticMusicPool),
        E("FeiJi/Config/Music", staticFeiJiMusicPool),
        E("Config/RandomName", staticRandomNamePool),
        E("Config/ChuanQiHero", staticZhanChangHeroPool),
        E("Config/ChuanQiBuff", staticZhanChangBuffPool),
        E("Config/ChuanQiJiFen", staticZhanChangJiFenPool),
        E("Config/KuangYeHero", staticKuangYeZhanChangHeroPool),
        E("Config/KuangYeBuff", staticKuangYeZhanChangBuffPool),
        E("Config/KuangYeReward", staticKuangYeZhanChangRewardPool),
        E("Config/WMZChengHaoLevelUp", staticWeiMianTitlePool),
        E("Config/LeYuan", staticLeYuanPool),
        E("Config/EnemyInfo", staticEnemyInfoPool),
        E("Config/XinYangShenXiang", staticXinYangShenXiangPool),
        E("FeiJi/Config/FeiJiZhuanShen", staticFeiJiZhuanShenPool),
        E("FeiJi/Config/FeiJiGameLevel", staticFeiJiGameLevelPool),
        E("FeiJi/Config/FeiJiGameLevelScene", staticFeiJiGameLevelScenePool),
        E("FeiJi/Config/FeiJiItem", staticFeiJiItemPool),
        E("FeiJi/Config/FeiJiChengJiu", staticFeiJiChengJiuPool),
        E("FeiJi/Config/FeiJiLevelUp", staticFeiJiLevelUpPool),
        E("FeiJi/Config/FeiJiBox", staticFeiJiBoxPool),
        E("FeiJi/Config/FeiJiEnemy", staticFeiJiEnemyPool),
        E("FeiJi/Config/FeiJiPiFu", staticFeiJiPiFuPool),
        E("FeiJi/Config/FeiJiItemSet", staticFeiJiItemSetPool),
        E("FeiJi/Config/FeiJiBattleReward", staticFeiJiBattleRewardPool),
        E("FeiJi/Config/FeiJiQianDao", staticFeiJiQianDaoPool),
        E("FeiJi/Config/FeiJiEveryDayTask", staticFeiJiEveryDayTaskPool),
        E("FeiJi/Config/FeiJiGuide", staticFeiJiGuidePool)};
#undef E
    // Has to stop the test on a mismatch, because the loop over the expected entries uses the same
    // index for urls and pools and would run past their ends if they were shorter.
    ASSERT_EQ(urls.size(), expected.size());
    // Starts right before the loads, so the errors checked below come from loading and not from
    // the setup above.
    testsupport::LogCapture log;
    for (size_t i = 0; i < urls.size(); ++i) root.LoadTable(urls[i], pools[i]);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list. It shows the first error alone; later ones may follow from it.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (size_t i = 0; i < expected.size(); ++i) {
        // These checks do not stop the loop, so one run reports each wrong position. If two tables
        // change places, both positions show up.
        EXPECT_EQ(urls[i], expected[i].path) << "position " << i;
        // Catches a right path paired with the wrong field, which the path check cannot see. For
        // the two "Config/exp" entries this is the only check that tells them apart.
        EXPECT_EQ(pools[i], expected[i].pool()) << expected[i].path;
        // Only asks for some rows, so the sample tables can grow or shrink without a change here.
        EXPECT_GT(expected[i].rows(), 0u) << expected[i].path;
    }

    // The pools that no file fills exist, keep no rows and find nothing.
#define N(field) std::pair<const void*, size_t>{Address(root.field), Rows(root.field)}
    // Unlike E, the macro N reads the address and the row count on the spot. That is why this list
    // stands after the loads: a table loaded into one of these pools by mistake would show up as a
    // row count above zero. Move a pool from here to the expected list once a table fills it.
    for (auto [pool, rows] : {
        N(staticCommon),
        N(staticNpcPool),
        N(staticTaskPool),
        N(staticChengChiPool),
        N(staticStarPool),
        N(staticBossRewardPool),
        N(staticQianDaoPool),
        N(staticZhaoYuZhanPool),
        N(staticBiWuPool),
        N(staticGroupBattleConfigPool),
        N(staticTianXiaPool),
        N(staticMiJingPool),
        N(staticBingFaPool),
        N(staticJunTuanEveryDayTaskPool),
        N(staticChuanQiPool),
        N(staticHelpPool)}) {
        // Needed beside the row check, since a pool that was never created also counts as zero
        // rows.
        EXPECT_NE(pool, nullptr);
        EXPECT_EQ(rows, 0u);
    }
#undef N
    // A lookup in an empty pool must answer with a null pointer, not with a default row that a
    // caller could take for real data.
    EXPECT_EQ(root.staticNpcPool->GetStaticDataVo(1), nullptr);
    // This lookup does not return a pointer, so a miss shows as an empty result instead of null.
    EXPECT_TRUE(root.staticHelpPool->GetStaticDataVo(1).empty());
    EXPECT_EQ(root.staticGroupBattleConfigPool->GetStaticDataVo(1), nullptr);
    // Rows here are looked up by two keys, and a miss is still a null pointer.
    EXPECT_EQ(root.staticMiJingPool->GetStaticDataVo(1, 1), nullptr);
}
