#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StaticPoolBase;
class StaticPlaceholderPool;
class StaticAchievementPool;
class StaticActive15Pool;
class StaticActive7Pool;
class StaticActivePool;
class StaticBiWuPool;
class StaticBiaoQingPool;
class StaticBingFaPool;
class StaticBossRewardPool;
class StaticBoxShowPool;
class StaticBuZhenPool;
class StaticBuffPool;
class StaticBuyGoldPool;
class StaticChengChiPool;
class StaticChongZhiPool;
class StaticChouJiangPool;
class StaticChuanQiPool;
class StaticCitySetPool;
class StaticCommonPool;
class StaticDaTiPool;
class StaticEnemyInfoPool;
class StaticEnemyPool;
class StaticEquipJianDingPool;
class StaticEquipPool;
class StaticEquipStrengPool;
class StaticEquipTaoZhuangPool;
class StaticEveryDayTaskPool;
class StaticExpPool;
class StaticHeroDanYaoPool;
class StaticHeroHeChengPool;
class StaticHeroJuQingJiBanPool;
class StaticHeroPool;
class StaticHeroTuJianPool;
class StaticItemPool;
class StaticJiZiDuiHuanPool;
class StaticJueXingPool;
class StaticLaXiangCostPool;
class StaticLaXiangExpUpPool;
class StaticLaXiangFuBenPool;
class StaticLaXiangPool;
class StaticLaXiangRenWuPool;
class StaticLaoQuQianDaoPool;
class StaticLeYuanPool;
class StaticLevelUpPool;
class StaticPiFuPool;
class StaticQianDaoPool;
class StaticShenQiCostExpPool;
class StaticShenQiLevelPool;

// The root of the configuration tables: creates every pool once per process, hands the loading
// screen the table paths with the pool each fills, fills a pool when its text arrives, and keeps
// the banned words of the chat and naming filters.
class StaticDataPool {
public:
    // Gives the text of a table by resource path ("Config/Hero"), or nothing when it is not found.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    static StaticDataPool* instance;

    explicit StaticDataPool(TextSource source = BuiltinTextSource("res"));
    ~StaticDataPool();
    StaticDataPool(const StaticDataPool&) = delete;
    StaticDataPool& operator=(const StaticDataPool&) = delete;

    // Reads <folder>/<path>.txt, the built-in copy of a table.
    static TextSource BuiltinTextSource(std::string folder);
    void SetTextSource(TextSource source) { textSource_ = std::move(source); }

    // The login screen's table, loaded at boot long before the others.
    void InitFirtTable();
    // Creates every pool and appends the table paths and their pools in load order; once only.
    void CreateData(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool);
    // Fills the pool that is this very object from a table text (null: no text asset, nothing happens).
    void LoadedAsset(const std::string* obj, void* loadPool);
    // What the loading screen does for one position: fetch the text, then LoadedAsset.
    void LoadTable(const std::string& path, void* loadPool);
    // The text split at every CR LF pair; the views point into binAsset.
    static std::vector<std::string_view> LoadData(std::string_view binAsset);
    void AddPbz(std::string str);

    bool hadLoad = false;
    std::vector<std::string> pbzList;
    std::unique_ptr<StaticPlaceholderPool> staticLoginTalkPool;

    // Pools filled from files, in load order.
    std::unique_ptr<StaticHeroPool> staticHeroPool;
    std::unique_ptr<StaticItemPool> staticItemPool;
    std::unique_ptr<StaticChouJiangPool> staticChouJiangPool;
    std::unique_ptr<StaticPlaceholderPool> staticGameLevelSaoDangPool;
    std::unique_ptr<StaticBuyGoldPool> staticBuyGoldPool;
    std::unique_ptr<StaticPlaceholderPool> staticSkillCostPool;
    std::unique_ptr<StaticEveryDayTaskPool> staticEveryDayTaskPool;
    std::unique_ptr<StaticPlaceholderPool> staticShopPool;
    std::unique_ptr<StaticPlaceholderPool> staticGameLevelPool;
    std::unique_ptr<StaticLevelUpPool> staticLevelUpPool;
    std::unique_ptr<StaticBuffPool> staticBuffPool;
    std::unique_ptr<StaticPlaceholderPool> staticSkillPool;
    std::unique_ptr<StaticBuZhenPool> staticBuZhenPool;
    std::unique_ptr<StaticPlaceholderPool> staticStarUpPool;
    std::unique_ptr<StaticPlaceholderPool> staticGuidePool;
    std::unique_ptr<StaticChongZhiPool> staticChongZhiPool;
    std::unique_ptr<StaticPlaceholderPool> staticShouChongPool;
    std::unique_ptr<StaticActivePool> staticActivePool;
    std::unique_ptr<StaticPlaceholderPool> staticVipPool;
    std::unique_ptr<StaticEquipPool> staticEquipPool;
    std::unique_ptr<StaticEquipTaoZhuangPool> staticEquipTaoZhuangPool;
    std::unique_ptr<StaticEquipJianDingPool> staticEquipJianDingPool;
    std::unique_ptr<StaticEquipStrengPool> staticEquipStrengPool;
    std::unique_ptr<StaticExpPool> staticExpPool;
    std::unique_ptr<StaticHeroTuJianPool> staticHeroTuJianPool;
    std::unique_ptr<StaticHeroHeChengPool> staticHeroHeChengPool;
    std::unique_ptr<StaticHeroDanYaoPool> staticHeroDanYaoPool;
    std::unique_ptr<StaticHeroJuQingJiBanPool> staticHeroJuQingJiBanPool;
    std::unique_ptr<StaticEnemyPool> staticEnemyPool;
    std::unique_ptr<StaticPlaceholderPool> staticChapterRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhouQianDaoPool;
    std::unique_ptr<StaticPlaceholderPool> staticFuBenPool;
    std::unique_ptr<StaticPlaceholderPool> staticSpecialFuBenPool;
    std::unique_ptr<StaticPlaceholderPool> staticWuJinPool;
    std::unique_ptr<StaticPlaceholderPool> staticMiaoShuPool;
    std::unique_ptr<StaticPlaceholderPool> staticBossBattlePool;
    std::unique_ptr<StaticPlaceholderPool> staticBossHuoDongPool;
    std::unique_ptr<StaticPlaceholderPool> staticBossBattleRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticTianFuPool;
    std::unique_ptr<StaticPlaceholderPool> staticTianFuDianPool;
    std::unique_ptr<StaticPlaceholderPool> staticTianFuLevelUpPool;
    std::unique_ptr<StaticPlaceholderPool> staticOpenSystemPool;
    std::unique_ptr<StaticPlaceholderPool> staticGuanKaPool;
    std::unique_ptr<StaticActive15Pool> staticActive15Pool;
    std::unique_ptr<StaticActive7Pool> staticActive7Pool;
    std::unique_ptr<StaticPlaceholderPool> staticJjcPool;
    std::unique_ptr<StaticBoxShowPool> staticBoxShowPool;
    std::unique_ptr<StaticAchievementPool> staticAchievementPool;
    std::unique_ptr<StaticPlaceholderPool> staticTitlePool;
    std::unique_ptr<StaticPlaceholderPool> staticTanSuoPool;
    std::unique_ptr<StaticLaXiangPool> staticLaXiangPool;
    std::unique_ptr<StaticLaXiangFuBenPool> staticLaXiangFuBenPool;
    std::unique_ptr<StaticLaXiangCostPool> staticLaXiangCostPool;
    std::unique_ptr<StaticLaXiangRenWuPool> staticLaXiangRenWuPool;
    std::unique_ptr<StaticLaXiangExpUpPool> staticLaXiangExpUpPool;
    std::unique_ptr<StaticDaTiPool> staticDaTiPool;
    std::unique_ptr<StaticShenQiCostExpPool> staticShenQiCostExpPool;
    std::unique_ptr<StaticShenQiLevelPool> staticShenQiLevelPool;
    std::unique_ptr<StaticPlaceholderPool> staticShenQiPool;
    std::unique_ptr<StaticPlaceholderPool> staticShenQiShuXingPool;
    std::unique_ptr<StaticPlaceholderPool> staticShenQiTaskPool;
    std::unique_ptr<StaticPiFuPool> staticPiFuPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhuanShenPool;
    std::unique_ptr<StaticPlaceholderPool> staticXueZhanYaZhuPool;
    std::unique_ptr<StaticPlaceholderPool> staticYuanZhengEventPool;
    std::unique_ptr<StaticPlaceholderPool> staticYuanZhengBuffPool;
    std::unique_ptr<StaticCitySetPool> staticCitySetPool;
    std::unique_ptr<StaticJueXingPool> staticJueXingPool;
    std::unique_ptr<StaticPlaceholderPool> staticSystemOpenPool;
    std::unique_ptr<StaticPlaceholderPool> staticGuideTipPool;
    std::unique_ptr<StaticPlaceholderPool> staticXinShouJingYanPool;
    std::unique_ptr<StaticLaoQuQianDaoPool> staticLaoQuQianDaoPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhuZhanPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhuZhanJuQingPool;
    std::unique_ptr<StaticPlaceholderPool> staticZuDuiBossPool;
    std::unique_ptr<StaticPlaceholderPool> staticZuDuiTaskPool;
    std::unique_ptr<StaticPlaceholderPool> staticTargetRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanZhuWuExpPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanFeiQiuPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanNongTianPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanChongWuPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanZhuangBanPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanZhuWuPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanTalkPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanTalkSelfPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhenYingZhanTaskPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhenYingZhanYaZhuPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhenYingZhanJiFenPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhenYingListPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhuanSheng6Pool;
    std::unique_ptr<StaticPlaceholderPool> staticMoNiZhanRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticJiaYuanMapPool;
    std::unique_ptr<StaticActive15Pool> staticJiZiTaskPool;
    std::unique_ptr<StaticJiZiDuiHuanPool> staticJiZiDuiHuanPool;
    std::unique_ptr<StaticPlaceholderPool> staticWeiMianZhanJiFenPool;
    std::unique_ptr<StaticPlaceholderPool> staticWeiMianZhanYaZhuPool;
    std::unique_ptr<StaticPlaceholderPool> staticWeiMianZhanRankRewardPool;
    std::unique_ptr<StaticBiaoQingPool> staticBiaoQingPool;
    std::unique_ptr<StaticPlaceholderPool> staticMusicPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiMusicPool;
    std::unique_ptr<StaticPlaceholderPool> staticRandomNamePool;
    std::unique_ptr<StaticHeroPool> staticZhanChangHeroPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhanChangBuffPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhanChangJiFenPool;
    std::unique_ptr<StaticHeroPool> staticKuangYeZhanChangHeroPool;
    std::unique_ptr<StaticPlaceholderPool> staticKuangYeZhanChangBuffPool;
    std::unique_ptr<StaticPlaceholderPool> staticKuangYeZhanChangRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticWeiMianTitlePool;
    std::unique_ptr<StaticLeYuanPool> staticLeYuanPool;
    std::unique_ptr<StaticEnemyInfoPool> staticEnemyInfoPool;
    std::unique_ptr<StaticPlaceholderPool> staticXinYangShenXiangPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiZhuanShenPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiGameLevelPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiGameLevelScenePool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiItemPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiChengJiuPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiLevelUpPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiBoxPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiEnemyPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiPiFuPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiItemSetPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiBattleRewardPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiQianDaoPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiEveryDayTaskPool;
    std::unique_ptr<StaticPlaceholderPool> staticFeiJiGuidePool;
    // Pools that no file fills; they stay empty for the whole run.
    std::unique_ptr<StaticCommonPool> staticCommon;
    std::unique_ptr<StaticPlaceholderPool> staticNpcPool;
    std::unique_ptr<StaticPlaceholderPool> staticTaskPool;
    std::unique_ptr<StaticChengChiPool> staticChengChiPool;
    std::unique_ptr<StaticPlaceholderPool> staticStarPool;
    std::unique_ptr<StaticBossRewardPool> staticBossRewardPool;
    std::unique_ptr<StaticQianDaoPool> staticQianDaoPool;
    std::unique_ptr<StaticPlaceholderPool> staticZhaoYuZhanPool;
    std::unique_ptr<StaticBiWuPool> staticBiWuPool;
    std::unique_ptr<StaticPlaceholderPool> staticGroupBattleConfigPool;
    std::unique_ptr<StaticPlaceholderPool> staticTianXiaPool;
    std::unique_ptr<StaticPlaceholderPool> staticMiJingPool;
    std::unique_ptr<StaticBingFaPool> staticBingFaPool;
    std::unique_ptr<StaticEveryDayTaskPool> staticJunTuanEveryDayTaskPool;
    std::unique_ptr<StaticChuanQiPool> staticChuanQiPool;
    std::unique_ptr<StaticPlaceholderPool> staticHelpPool;

private:
    template <class P>
    P* Make(std::unique_ptr<P>& field, const char* table);
    template <class P>
    void Load(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool, const char* path, std::unique_ptr<P>& field);

    TextSource textSource_;
    std::vector<StaticPoolBase*> pools_;  // every pool field, for the identity test of LoadedAsset
};
