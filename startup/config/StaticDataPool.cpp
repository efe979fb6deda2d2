/*
 * Creates the config table pools, hands out the list of tables to load and feeds loaded text into
 * the right pool. CreateData fills dataUrl and dataPool side by side; for each pair, LoadTable or
 * LoadedAsset then takes the text, splits it into lines and passes them to the pool's AddData.
 * InitFirtTable stands apart and loads the login talk lines at once. Member fields own the pools,
 * while pools_ keeps plain pointers that identify the target of a load. The word list pbzList goes
 * through the same lists although it is no pool.
 */
#include "startup/config/StaticDataPool.h"

#include "startup/config/StaticAchievementPool.h"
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

#include "platform/runtime/Log.h"

#include <fstream>
#include <sstream>

// Points to the object built last; null before the first one and after that last one is destroyed.
StaticDataPool* StaticDataPool::instance = nullptr;

// The newest object takes over instance, even if an older one still lives. The text source may be
// empty; loading then reports tables as not found instead of calling it.
StaticDataPool::StaticDataPool(TextSource source) : textSource_(std::move(source)) { instance = this; }

StaticDataPool::~StaticDataPool() {
    // With A built before B, instance is B, and destroying A must not clear it. Without this test
    // B would live on but be out of reach through instance.
    if (instance == this) instance = nullptr;
}

// The returned function owns its copy of folder, so it can outlive this call. With folder "data",
// the path "Config/Hero" opens "data/Config/Hero.txt".
StaticDataPool::TextSource StaticDataPool::BuiltinTextSource(std::string folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::string> {
        // Binary mode keeps "\r\n" as it is. Text mode on Windows would turn it into "\n", and
        // LoadData, which splits on "\r\n", would then see one single line.
        std::ifstream in(folder + "/" + path + ".txt", std::ios::binary);
        // No value means the file could not be opened; an existing empty file gives an empty
        // string instead, which callers treat as found.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    };
}

// Replaces the pool in field with an empty one, names it for log messages and records it in
// pools_. The field is the owner: the pointer in pools_ goes stale once the field is replaced or
// reset, so pools_ has to be cleared before pools are made again.
template <class P>
P* StaticDataPool::Make(std::unique_ptr<P>& field, const char* table) {
    field = std::make_unique<P>();
    field->tableName = table;
    pools_.push_back(field.get());
    return field.get();
}

// Makes the pool and appends its path and address as a pair, so that equal positions in dataUrl
// and dataPool belong together. Pushing to one list without the other would send later texts to
// the wrong pools.
template <class P>
void StaticDataPool::Load(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool, const char* path,
                          std::unique_ptr<P>& field) {
    // The address is taken as StaticPoolBase* before it becomes void*, because LoadedAsset
    // compares it with the base pointers in pools_. A void* made from P* directly could differ if
    // the base does not sit at the start of P.
    StaticPoolBase* pool = Make(field, path);
    dataUrl.emplace_back(path);
    dataPool.push_back(pool);
}

// Loads the login talk lines directly, without CreateData. This pool is not entered in pools_, so
// LoadedAsset cannot reach it and CreateData neither resets nor lists it. Calling this again
// starts from a fresh pool.
void StaticDataPool::InitFirtTable() {
    // Made before the text is fetched, so that after a missing table the field still holds a pool,
    // just without rows.
    staticLoginTalkPool = std::make_unique<StaticLoginTalkPool>();
    staticLoginTalkPool->tableName = "Config/LoginTalk";
    std::optional<std::string> text = textSource_ ? textSource_("Config/LoginTalk") : std::nullopt;
    if (!text) {
        plat::Log::Error("Config/LoginTalk: table not found; the login screen has no talk lines");
        return;
    }
    staticLoginTalkPool->AddData(LoadData(*text));
}

// Builds the pools and appends the tables to load to the caller's lists; no table text is read
// here. The lists are not emptied first, and while hadLoad is set a further call adds nothing to
// them and keeps the present pools.
void StaticDataPool::CreateData(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool) {
    if (hadLoad) return;
    // Words added earlier by AddPbz are dropped here. pools_ must be emptied before the Make calls
    // below destroy old pools, or it would keep dangling pointers.
    pbzList.clear();
    pools_.clear();
    // The pools made with an empty name get no path in dataUrl, so no text is requested for them.
    // They still exist, which lets lookups run on them and find nothing instead of meeting a null
    // field.
    Make(staticCommon, "");
    Make(staticNpcPool, "");
    Make(staticTaskPool, "");
    Make(staticChengChiPool, "");
    Make(staticStarPool, "");
    Make(staticBossRewardPool, "");
    Make(staticQianDaoPool, "");
    Make(staticZhaoYuZhanPool, "");
    Make(staticBiWuPool, "");
    Make(staticGroupBattleConfigPool, "");
    Make(staticTianXiaPool, "");
    Make(staticMiJingPool, "");
    Make(staticBingFaPool, "");
    Make(staticJunTuanEveryDayTaskPool, "");
    Make(staticChuanQiPool, "");
    Make(staticHelpPool, "");
    // From here each Load call adds one path and pool pair. Paths go to the text source as
    // spelled, including the mixed case of names such as item, shop and exp, so change one
    // together with its table file.
    Load(dataUrl, dataPool, "Config/Hero", staticHeroPool);
    Load(dataUrl, dataPool, "Config/item", staticItemPool);
    Load(dataUrl, dataPool, "Config/ChouJiang", staticChouJiangPool);
    Load(dataUrl, dataPool, "Config/GameLevelSaoDang", staticGameLevelSaoDangPool);
    Load(dataUrl, dataPool, "Config/BuyGold", staticBuyGoldPool);
    Load(dataUrl, dataPool, "Config/SkillCost", staticSkillCostPool);
    Load(dataUrl, dataPool, "Config/EveryDayTask", staticEveryDayTaskPool);
    Load(dataUrl, dataPool, "Config/shop", staticShopPool);
    Load(dataUrl, dataPool, "Config/GameLevel", staticGameLevelPool);
    Load(dataUrl, dataPool, "Config/exp", staticLevelUpPool);
    Load(dataUrl, dataPool, "Config/Buff", staticBuffPool);
    Load(dataUrl, dataPool, "Config/Skill", staticSkillPool);
    Load(dataUrl, dataPool, "Config/BuZhen", staticBuZhenPool);
    Load(dataUrl, dataPool, "Config/HeroStar", staticStarUpPool);
    Load(dataUrl, dataPool, "Config/Guide", staticGuidePool);
    Load(dataUrl, dataPool, "Config/ChongZhi", staticChongZhiPool);
    Load(dataUrl, dataPool, "Config/ShouChong", staticShouChongPool);
    Load(dataUrl, dataPool, "Config/Active", staticActivePool);
    Load(dataUrl, dataPool, "Config/Vip", staticVipPool);
    Load(dataUrl, dataPool, "Config/Equip", staticEquipPool);
    Load(dataUrl, dataPool, "Config/EquipTaoZhuang", staticEquipTaoZhuangPool);
    Load(dataUrl, dataPool, "Config/EquipJianDing", staticEquipJianDingPool);
    Load(dataUrl, dataPool, "Config/EquipStreng", staticEquipStrengPool);
    // The same table as for staticLevelUpPool: the two pools have an entry each and fill from the
    // same text. This works because a load is matched by pool address and not by path.
    Load(dataUrl, dataPool, "Config/exp", staticExpPool);
    Load(dataUrl, dataPool, "Config/HeroTuJian", staticHeroTuJianPool);
    Load(dataUrl, dataPool, "Config/HeroHeCheng", staticHeroHeChengPool);
    Load(dataUrl, dataPool, "Config/HeroDanYao", staticHeroDanYaoPool);
    Load(dataUrl, dataPool, "Config/JuQingJiBan", staticHeroJuQingJiBanPool);
    Load(dataUrl, dataPool, "Config/Enemy", staticEnemyPool);
    Load(dataUrl, dataPool, "Config/ChapterReward", staticChapterRewardPool);
    Load(dataUrl, dataPool, "Config/ZhouQianDao", staticZhouQianDaoPool);
    Load(dataUrl, dataPool, "Config/FuBen", staticFuBenPool);
    Load(dataUrl, dataPool, "Config/TeShuFuBen", staticSpecialFuBenPool);
    Load(dataUrl, dataPool, "Config/WuJing", staticWuJinPool);
    Load(dataUrl, dataPool, "Config/guanqiamiaoshu", staticMiaoShuPool);
    Load(dataUrl, dataPool, "Config/Boss", staticBossBattlePool);
    // A second pool of the world boss's type, kept apart so that equal templateId and level values
    // in the two tables do not mix.
    Load(dataUrl, dataPool, "Config/BossHuoDong", staticBossHuoDongPool);
    Load(dataUrl, dataPool, "Config/BossReward", staticBossBattleRewardPool);
    Load(dataUrl, dataPool, "Config/HeroTianFu", staticTianFuPool);
    Load(dataUrl, dataPool, "Config/HeroTianFuDian", staticTianFuDianPool);
    Load(dataUrl, dataPool, "Config/HeroTianFuLevelUp", staticTianFuLevelUpPool);
    Load(dataUrl, dataPool, "Config/OpenSystem", staticOpenSystemPool);
    Load(dataUrl, dataPool, "Config/GuoGuanJuQing", staticGuanKaPool);
    Load(dataUrl, dataPool, "Config/Active15", staticActive15Pool);
    Load(dataUrl, dataPool, "Config/Active7", staticActive7Pool);
    Load(dataUrl, dataPool, "Config/Jjc", staticJjcPool);
    Load(dataUrl, dataPool, "Config/Boxshow", staticBoxShowPool);
    Load(dataUrl, dataPool, "Config/ChengJiu", staticAchievementPool);
    Load(dataUrl, dataPool, "Config/ChengHao", staticTitlePool);
    Load(dataUrl, dataPool, "Config/TanSuo", staticTanSuoPool);
    Load(dataUrl, dataPool, "Config/LaXiang", staticLaXiangPool);
    Load(dataUrl, dataPool, "Config/LaXiangFuBen", staticLaXiangFuBenPool);
    Load(dataUrl, dataPool, "Config/LaXiangCost", staticLaXiangCostPool);
    Load(dataUrl, dataPool, "Config/LaXiangRenWu", staticLaXiangRenWuPool);
    Load(dataUrl, dataPool, "Config/LaXiangEXup", staticLaXiangExpUpPool);
    Load(dataUrl, dataPool, "Config/DaTi", staticDaTiPool);
    Load(dataUrl, dataPool, "Config/ShenQiCost", staticShenQiCostExpPool);
    Load(dataUrl, dataPool, "Config/ShenQiLevel", staticShenQiLevelPool);
    Load(dataUrl, dataPool, "Config/ShenQiList", staticShenQiPool);
    Load(dataUrl, dataPool, "Config/ShenQiShuXing", staticShenQiShuXingPool);
    Load(dataUrl, dataPool, "Config/ShenQiTask", staticShenQiTaskPool);
    // This entry's target is the word list itself, not a pool. It skips Make and so does not enter
    // pools_; LoadedAsset knows it by the address of pbzList, and the two pushes keep the lists
    // aligned.
    dataUrl.emplace_back("Config/pbz");
    dataPool.push_back(&pbzList);
    Load(dataUrl, dataPool, "Config/HeroPiFu", staticPiFuPool);
    Load(dataUrl, dataPool, "Config/ZhuanShen", staticZhuanShenPool);
    Load(dataUrl, dataPool, "Config/XueZhanYaZhu", staticXueZhanYaZhuPool);
    Load(dataUrl, dataPool, "Config/YuanZhengShiJian", staticYuanZhengEventPool);
    Load(dataUrl, dataPool, "Config/YuanZhengXiaoGuo", staticYuanZhengBuffPool);
    Load(dataUrl, dataPool, "Config/CiTy", staticCitySetPool);
    Load(dataUrl, dataPool, "Config/JueXing", staticJueXingPool);
    Load(dataUrl, dataPool, "Config/SystemOpen", staticSystemOpenPool);
    Load(dataUrl, dataPool, "Config/GuideTip", staticGuideTipPool);
    Load(dataUrl, dataPool, "Config/XinShouJingYan", staticXinShouJingYanPool);
    Load(dataUrl, dataPool, "Config/LaoQuReward", staticLaoQuQianDaoPool);
    Load(dataUrl, dataPool, "Config/ZhuZhan", staticZhuZhanPool);
    Load(dataUrl, dataPool, "Config/ZhuZhanJuQing", staticZhuZhanJuQingPool);
    Load(dataUrl, dataPool, "Config/XiaoDuiBoss", staticZuDuiBossPool);
    Load(dataUrl, dataPool, "Config/XiaoDuiEveryDayTask", staticZuDuiTaskPool);
    Load(dataUrl, dataPool, "Config/TargetReward", staticTargetRewardPool);
    Load(dataUrl, dataPool, "Config/jiayuanzhuwuzhuansheng", staticJiaYuanZhuWuExpPool);
    Load(dataUrl, dataPool, "Config/jiayuanfeiqiu", staticJiaYuanFeiQiuPool);
    Load(dataUrl, dataPool, "Config/jiayuannongtian", staticJiaYuanNongTianPool);
    Load(dataUrl, dataPool, "Config/jiayuanchongwu", staticJiaYuanChongWuPool);
    Load(dataUrl, dataPool, "Config/jiayuanzhuangban", staticJiaYuanZhuangBanPool);
    Load(dataUrl, dataPool, "Config/jiayuanzhuwu", staticJiaYuanZhuWuPool);
    Load(dataUrl, dataPool, "Config/jiayuantalk", staticJiaYuanTalkPool);
    Load(dataUrl, dataPool, "Config/jiayuantalkself", staticJiaYuanTalkSelfPool);
    Load(dataUrl, dataPool, "Config/ZhenYinZhanTask", staticZhenYingZhanTaskPool);
    Load(dataUrl, dataPool, "Config/ZhenYinZhanYaZhu", staticZhenYingZhanYaZhuPool);
    Load(dataUrl, dataPool, "Config/ZhenYinZhanJiFen", staticZhenYingZhanJiFenPool);
    Load(dataUrl, dataPool, "Config/ZhenYingList", staticZhenYingListPool);
    Load(dataUrl, dataPool, "Config/ZhuanShen6", staticZhuanSheng6Pool);
    Load(dataUrl, dataPool, "Config/MoNiZhanReward", staticMoNiZhanRewardPool);
    Load(dataUrl, dataPool, "Config/JiaYuanMap", staticJiaYuanMapPool);
    // Uses the 15-day event's row layout but its own pool, so a lookup here does not return tasks
    // of Config/Active15.
    Load(dataUrl, dataPool, "Config/ZhounianRenWu", staticJiZiTaskPool);
    Load(dataUrl, dataPool, "Config/ZhouNianDuiHuan", staticJiZiDuiHuanPool);
    Load(dataUrl, dataPool, "Config/WeiMianZhanJiFen", staticWeiMianZhanJiFenPool);
    Load(dataUrl, dataPool, "Config/WeiMianZhanYaZhu", staticWeiMianZhanYaZhuPool);
    Load(dataUrl, dataPool, "Config/WmzRankReward", staticWeiMianZhanRankRewardPool);
    Load(dataUrl, dataPool, "Config/BiaoQing", staticBiaoQingPool);
    Load(dataUrl, dataPool, "Config/Music", staticMusicPool);
    Load(dataUrl, dataPool, "FeiJi/Config/Music", staticFeiJiMusicPool);
    Load(dataUrl, dataPool, "Config/RandomName", staticRandomNamePool);
    Load(dataUrl, dataPool, "Config/ChuanQiHero", staticZhanChangHeroPool);
    Load(dataUrl, dataPool, "Config/ChuanQiBuff", staticZhanChangBuffPool);
    Load(dataUrl, dataPool, "Config/ChuanQiJiFen", staticZhanChangJiFenPool);
    Load(dataUrl, dataPool, "Config/KuangYeHero", staticKuangYeZhanChangHeroPool);
    Load(dataUrl, dataPool, "Config/KuangYeBuff", staticKuangYeZhanChangBuffPool);
    Load(dataUrl, dataPool, "Config/KuangYeReward", staticKuangYeZhanChangRewardPool);
    Load(dataUrl, dataPool, "Config/WMZChengHaoLevelUp", staticWeiMianTitlePool);
    Load(dataUrl, dataPool, "Config/LeYuan", staticLeYuanPool);
    Load(dataUrl, dataPool, "Config/EnemyInfo", staticEnemyInfoPool);
    Load(dataUrl, dataPool, "Config/XinYangShenXiang", staticXinYangShenXiangPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiZhuanShen", staticFeiJiZhuanShenPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiGameLevel", staticFeiJiGameLevelPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiGameLevelScene", staticFeiJiGameLevelScenePool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiItem", staticFeiJiItemPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiChengJiu", staticFeiJiChengJiuPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiLevelUp", staticFeiJiLevelUpPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiBox", staticFeiJiBoxPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiEnemy", staticFeiJiEnemyPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiPiFu", staticFeiJiPiFuPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiItemSet", staticFeiJiItemSetPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiBattleReward", staticFeiJiBattleRewardPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiQianDao", staticFeiJiQianDaoPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiEveryDayTask", staticFeiJiEveryDayTaskPool);
    Load(dataUrl, dataPool, "FeiJi/Config/FeiJiGuide", staticFeiJiGuidePool);
    // Means that the pools and lists are set up, not that rows have arrived; a table that later
    // fails to load does not clear it.
    hadLoad = true;
}

// Delivers one table's text to the target that CreateData listed with it. loadPool serves as an
// identity, compared by address and not cast back, so an unknown pointer ends the call with no
// effect and no message. A null obj does the same.
void StaticDataPool::LoadedAsset(const std::string* obj, void* loadPool) {
    if (!obj) return;
    if (loadPool == &pbzList) {
        // Empty pieces and pieces of one or two spaces are dropped; other words are copied as they
        // stand, without trimming. The separator is one character of three UTF-8 bytes, so it is
        // passed as a string. Words are appended, so loading the list twice doubles them.
        for (std::string_view word : TableCodec::Split(*obj, "\xE3\x80\x81"))  // the ideographic comma
            if (!word.empty() && word != " " && word != "  ") pbzList.emplace_back(word);
        return;
    }
    for (StaticPoolBase* pool : pools_) {
        if (static_cast<void*>(pool) != loadPool) continue;
        // A text with "\n" but no "\r\n" stays a single piece in LoadData; the load still goes on
        // after the message. A one-line text without "\n" raises no message, as it is a header
        // with no rows.
        if (obj->find("\r\n") == std::string::npos && obj->find('\n') != std::string::npos)
            plat::Log::Error(pool->tableName + ": LF line ends only, so the whole text is the header; no row read");
        // The line views point into *obj, so the string must stay alive and unchanged until
        // AddData returns; text kept longer has to be copied.
        pool->AddData(LoadData(*obj));
        return;
    }
}

// Fetches the text for one pair from CreateData and passes it on. A missing table is logged and
// skipped, so the caller can go on with the next pair.
void StaticDataPool::LoadTable(const std::string& path, void* loadPool) {
    std::optional<std::string> text = textSource_ ? textSource_(path) : std::nullopt;
    if (!text) {
        plat::Log::Error(path + ": table not found; its pool stays empty");
        return;
    }
    LoadedAsset(&*text, loadPool);
}

// Returns views into binAsset, not copies, so they are valid while the caller's text lives. Lines
// end at "\r\n" alone: "a\r\nb" gives two, "a\nb" gives one.
std::vector<std::string_view> StaticDataPool::LoadData(std::string_view binAsset) {
    return TableCodec::Split(binAsset, "\r\n");
}

// Adds one word without the filtering that LoadedAsset does, so an empty string would be stored
// too. Words added before CreateData builds the pools are lost, since it clears the list.
void StaticDataPool::AddPbz(std::string str) { pbzList.push_back(std::move(str)); }
