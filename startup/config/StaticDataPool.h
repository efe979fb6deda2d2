/*
 * Owns the game's configuration tables as one object with a separate, typed field for each pool,
 * so other code reads a table by naming its field. InitFirtTable serves the login screen ahead of
 * the rest; CreateData then yields two lists matched by position, which a loader walks. For each
 * position the text arrives either through LoadTable, which asks the text source, or straight
 * through LoadedAsset, and the target pool is recognised by its address alone. Pool fields are
 * null until created, so a reader must come after that step.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Forward declarations are enough because the class below holds these types only through
// unique_ptr and pointers, which keeps the pool headers out of everything that includes this one.
// The price is that code calling a method on a pool must include that pool's own header, and a new
// pool type needs a line here before a field can use it.
class StaticAchievementPool;
class StaticActive15Pool;
class StaticActive7Pool;
class StaticActivePool;
class StaticBiWuPool;
class StaticBiaoQingPool;
class StaticBingFaPool;
class StaticBossBattlePool;
class StaticBossBattleRewardPool;
class StaticBossRewardPool;
class StaticBoxShowPool;
class StaticBuZhenPool;
class StaticBuffPool;
class StaticBuyGoldPool;
class StaticChapterRewardPool;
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
class StaticFeiJiBattleRewardPool;
class StaticFeiJiBoxPool;
class StaticFeiJiChengJiuPool;
class StaticFeiJiEnemyPool;
class StaticFeiJiEveryDayTaskPool;
class StaticFeiJiGameLevelPool;
class StaticFeiJiGuidePool;
class StaticFeiJiItemPool;
class StaticFeiJiItemSetPool;
class StaticFeiJiLevelUpPool;
class StaticFeiJiPiFuPool;
class StaticFeiJiQianDaoPool;
class StaticFeiJiZhuanShenPool;
class StaticFuBenPool;
class StaticGameLevelPool;
class StaticGameLevelSaoDangPool;
class StaticGroupBattleConfigPool;
class StaticGuanKaPool;
class StaticGuidePool;
class StaticGuideTipPool;
class StaticHelpPool;
class StaticHeroDanYaoPool;
class StaticHeroHeChengPool;
class StaticHeroJuQingJiBanPool;
class StaticHeroPool;
class StaticHeroTuJianPool;
class StaticItemPool;
class StaticJiZiDuiHuanPool;
class StaticJiaYuanChongWuPool;
class StaticJiaYuanFeiQiuPool;
class StaticJiaYuanMapPool;
class StaticJiaYuanNongTianPool;
class StaticJiaYuanTalkPool;
class StaticJiaYuanTalkSelfPool;
class StaticJiaYuanZhuWuExpPool;
class StaticJiaYuanZhuWuPool;
class StaticJiaYuanZhuangBanPool;
class StaticJjcPool;
class StaticJueXingPool;
class StaticKuangYeZhanChangRewardPool;
class StaticLaXiangCostPool;
class StaticLaXiangExpUpPool;
class StaticLaXiangFuBenPool;
class StaticLaXiangPool;
class StaticLaXiangRenWuPool;
class StaticLaoQuQianDaoPool;
class StaticLeYuanPool;
class StaticLevelUpPool;
class StaticLoginTalkPool;
class StaticMiJingPool;
class StaticMiaoShuPool;
class StaticMoNiZhanRewardPool;
class StaticMusicPool;
class StaticNpcPool;
class StaticOpenSystemPool;
class StaticPiFuPool;
// Common type through which pools of different classes can be held in one list. While it is only
// declared here, the compiler knows of no inheritance, so a pool pointer converts to this type
// only where the pool's full definition is visible.
class StaticPoolBase;
class StaticQianDaoPool;
class StaticRandomNamePool;
class StaticShenQiCostExpPool;
class StaticShenQiLevelPool;
class StaticShenQiPool;
class StaticShenQiShuXingPool;
class StaticShenQiTaskPool;
class StaticShopPool;
class StaticShouChongPool;
class StaticSkillCostPool;
class StaticSkillPool;
class StaticSpecialFuBenPool;
class StaticStarPool;
class StaticStarUpPool;
class StaticSystemOpenPool;
class StaticTanSuoPool;
class StaticTargetRewardPool;
class StaticTaskPool;
class StaticTianFuDianPool;
class StaticTianFuLevelUpPool;
class StaticTianFuPool;
class StaticTianXiaPool;
class StaticTitlePool;
class StaticVipPool;
class StaticWeiMianTitlePool;
class StaticWeiMianZhanJiFenPool;
class StaticWeiMianZhanRankRewardPool;
class StaticWeiMianZhanYaZhuPool;
class StaticWuJinPool;
class StaticXinShouJingYanPool;
class StaticXinYangShenXiangPool;
class StaticXueZhanYaZhuPool;
class StaticYuanZhengBuffPool;
class StaticYuanZhengEventPool;
class StaticZhanChangBuffPool;
class StaticZhanChangJiFenPool;
class StaticZhaoYuZhanPool;
class StaticZhenYingListPool;
class StaticZhenYingZhanJiFenPool;
class StaticZhenYingZhanTaskPool;
class StaticZhenYingZhanYaZhuPool;
class StaticZhouQianDaoPool;
class StaticZhuZhanJuQingPool;
class StaticZhuZhanPool;
class StaticZhuanShenPool;
class StaticZhuanSheng6Pool;
class StaticZuDuiBossPool;
class StaticZuDuiTaskPool;

// The root of the configuration tables: creates every pool once per process, hands the loading
// screen the table paths with the pool each fills, fills a pool when its text arrives, and keeps
// the banned words of the chat and naming filters.
class StaticDataPool {
public:
    // Gives the text of a table by resource path ("Config/Hero"), or nothing when it is not found.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    // Static, so there is one pointer for the whole class and not one per object. It is a raw
    // pointer and does not keep its target alive: code that goes through it must run while the
    // object exists.
    static StaticDataPool* instance;

    // The default argument is evaluated at each call that omits it, giving a source rooted at the
    // relative folder "res"; the path "Config/Hero" is then read from res/Config/Hero.txt,
    // resolved against the working directory. Being explicit, the constructor stops a bare
    // function object from silently turning into a whole data pool.
    explicit StaticDataPool(TextSource source = BuiltinTextSource("res"));
    // Declared here and defined elsewhere on purpose: destroying a unique_ptr needs the complete
    // type, and the pools are incomplete in this header. Defaulting it inline would break
    // compilation for includers that lack the pool headers. The definition has to stand where
    // every pool type is complete.
    ~StaticDataPool();
    // A copy could not share the unique_ptr fields, and its list of raw pool pointers would refer
    // to another object's pools. Declaring the copy operations also suppresses the implicit moves,
    // so an object keeps its address for life and pointers to it stay valid until it is destroyed.
    StaticDataPool(const StaticDataPool&) = delete;
    StaticDataPool& operator=(const StaticDataPool&) = delete;

    // Reads <folder>/<path>.txt, the built-in copy of a table.
    static TextSource BuiltinTextSource(std::string folder);
    // Affects only fetches made after the call; tables already filled are not read again. The
    // argument is taken by value and moved in, so a temporary lambda costs no extra copy. Passing
    // an empty function is accepted here, but calling it later throws std::bad_function_call.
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
    // Takes its own copy of the string, so the caller may change or drop the original afterwards.
    void AddPbz(std::string str);

    bool hadLoad = false;
    // A plain vector: it keeps insertion order, does not remove duplicates by itself, and is
    // searched linearly. It is public, so code that holds an iterator or reference into it must
    // not keep it across an insertion, which may reallocate.
    std::vector<std::string> pbzList;
    // Stands outside the two groups below, so it has no place in their load order.
    std::unique_ptr<StaticLoginTalkPool> staticLoginTalkPool;

    // Pools filled from files, in load order.
    std::unique_ptr<StaticHeroPool> staticHeroPool;
    // This field and its neighbours are public, yet resetting or replacing one from outside is
    // dangerous after creation: the old pool is deleted while pools_ and the list given to the
    // loader still hold its address. Read through the fields and leave ownership alone.
    std::unique_ptr<StaticItemPool> staticItemPool;
    std::unique_ptr<StaticChouJiangPool> staticChouJiangPool;
    std::unique_ptr<StaticGameLevelSaoDangPool> staticGameLevelSaoDangPool;
    std::unique_ptr<StaticBuyGoldPool> staticBuyGoldPool;
    std::unique_ptr<StaticSkillCostPool> staticSkillCostPool;
    std::unique_ptr<StaticEveryDayTaskPool> staticEveryDayTaskPool;
    std::unique_ptr<StaticShopPool> staticShopPool;
    std::unique_ptr<StaticGameLevelPool> staticGameLevelPool;
    std::unique_ptr<StaticLevelUpPool> staticLevelUpPool;
    std::unique_ptr<StaticBuffPool> staticBuffPool;
    std::unique_ptr<StaticSkillPool> staticSkillPool;
    std::unique_ptr<StaticBuZhenPool> staticBuZhenPool;
    std::unique_ptr<StaticStarUpPool> staticStarUpPool;
    std::unique_ptr<StaticGuidePool> staticGuidePool;
    std::unique_ptr<StaticChongZhiPool> staticChongZhiPool;
    std::unique_ptr<StaticShouChongPool> staticShouChongPool;
    std::unique_ptr<StaticActivePool> staticActivePool;
    std::unique_ptr<StaticVipPool> staticVipPool;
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
    std::unique_ptr<StaticChapterRewardPool> staticChapterRewardPool;
    std::unique_ptr<StaticZhouQianDaoPool> staticZhouQianDaoPool;
    std::unique_ptr<StaticFuBenPool> staticFuBenPool;
    std::unique_ptr<StaticSpecialFuBenPool> staticSpecialFuBenPool;
    std::unique_ptr<StaticWuJinPool> staticWuJinPool;
    std::unique_ptr<StaticMiaoShuPool> staticMiaoShuPool;
    std::unique_ptr<StaticBossBattlePool> staticBossBattlePool;
    // Same class as staticBossBattlePool but a separate object with its own rows. The type
    // therefore cannot tell which table a text belongs to; the object's address can, which is why
    // loading works by identity and not by class.
    std::unique_ptr<StaticBossBattlePool> staticBossHuoDongPool;
    std::unique_ptr<StaticBossBattleRewardPool> staticBossBattleRewardPool;
    std::unique_ptr<StaticTianFuPool> staticTianFuPool;
    std::unique_ptr<StaticTianFuDianPool> staticTianFuDianPool;
    std::unique_ptr<StaticTianFuLevelUpPool> staticTianFuLevelUpPool;
    std::unique_ptr<StaticOpenSystemPool> staticOpenSystemPool;
    std::unique_ptr<StaticGuanKaPool> staticGuanKaPool;
    std::unique_ptr<StaticActive15Pool> staticActive15Pool;
    std::unique_ptr<StaticActive7Pool> staticActive7Pool;
    std::unique_ptr<StaticJjcPool> staticJjcPool;
    std::unique_ptr<StaticBoxShowPool> staticBoxShowPool;
    std::unique_ptr<StaticAchievementPool> staticAchievementPool;
    std::unique_ptr<StaticTitlePool> staticTitlePool;
    std::unique_ptr<StaticTanSuoPool> staticTanSuoPool;
    std::unique_ptr<StaticLaXiangPool> staticLaXiangPool;
    std::unique_ptr<StaticLaXiangFuBenPool> staticLaXiangFuBenPool;
    std::unique_ptr<StaticLaXiangCostPool> staticLaXiangCostPool;
    std::unique_ptr<StaticLaXiangRenWuPool> staticLaXiangRenWuPool;
    std::unique_ptr<StaticLaXiangExpUpPool> staticLaXiangExpUpPool;
    std::unique_ptr<StaticDaTiPool> staticDaTiPool;
    std::unique_ptr<StaticShenQiCostExpPool> staticShenQiCostExpPool;
    std::unique_ptr<StaticShenQiLevelPool> staticShenQiLevelPool;
    std::unique_ptr<StaticShenQiPool> staticShenQiPool;
    std::unique_ptr<StaticShenQiShuXingPool> staticShenQiShuXingPool;
    std::unique_ptr<StaticShenQiTaskPool> staticShenQiTaskPool;
    std::unique_ptr<StaticPiFuPool> staticPiFuPool;
    std::unique_ptr<StaticZhuanShenPool> staticZhuanShenPool;
    std::unique_ptr<StaticXueZhanYaZhuPool> staticXueZhanYaZhuPool;
    std::unique_ptr<StaticYuanZhengEventPool> staticYuanZhengEventPool;
    std::unique_ptr<StaticYuanZhengBuffPool> staticYuanZhengBuffPool;
    std::unique_ptr<StaticCitySetPool> staticCitySetPool;
    std::unique_ptr<StaticJueXingPool> staticJueXingPool;
    std::unique_ptr<StaticSystemOpenPool> staticSystemOpenPool;
    std::unique_ptr<StaticGuideTipPool> staticGuideTipPool;
    std::unique_ptr<StaticXinShouJingYanPool> staticXinShouJingYanPool;
    std::unique_ptr<StaticLaoQuQianDaoPool> staticLaoQuQianDaoPool;
    std::unique_ptr<StaticZhuZhanPool> staticZhuZhanPool;
    std::unique_ptr<StaticZhuZhanJuQingPool> staticZhuZhanJuQingPool;
    std::unique_ptr<StaticZuDuiBossPool> staticZuDuiBossPool;
    std::unique_ptr<StaticZuDuiTaskPool> staticZuDuiTaskPool;
    std::unique_ptr<StaticTargetRewardPool> staticTargetRewardPool;
    std::unique_ptr<StaticJiaYuanZhuWuExpPool> staticJiaYuanZhuWuExpPool;
    std::unique_ptr<StaticJiaYuanFeiQiuPool> staticJiaYuanFeiQiuPool;
    std::unique_ptr<StaticJiaYuanNongTianPool> staticJiaYuanNongTianPool;
    std::unique_ptr<StaticJiaYuanChongWuPool> staticJiaYuanChongWuPool;
    std::unique_ptr<StaticJiaYuanZhuangBanPool> staticJiaYuanZhuangBanPool;
    std::unique_ptr<StaticJiaYuanZhuWuPool> staticJiaYuanZhuWuPool;
    std::unique_ptr<StaticJiaYuanTalkPool> staticJiaYuanTalkPool;
    std::unique_ptr<StaticJiaYuanTalkSelfPool> staticJiaYuanTalkSelfPool;
    std::unique_ptr<StaticZhenYingZhanTaskPool> staticZhenYingZhanTaskPool;
    std::unique_ptr<StaticZhenYingZhanYaZhuPool> staticZhenYingZhanYaZhuPool;
    std::unique_ptr<StaticZhenYingZhanJiFenPool> staticZhenYingZhanJiFenPool;
    std::unique_ptr<StaticZhenYingListPool> staticZhenYingListPool;
    std::unique_ptr<StaticZhuanSheng6Pool> staticZhuanSheng6Pool;
    std::unique_ptr<StaticMoNiZhanRewardPool> staticMoNiZhanRewardPool;
    std::unique_ptr<StaticJiaYuanMapPool> staticJiaYuanMapPool;
    // Reuses the StaticActive15Pool class for a second table, so its text must fit the row layout
    // which that class parses. Mixing it up with staticActive15Pool compiles without complaint.
    std::unique_ptr<StaticActive15Pool> staticJiZiTaskPool;
    std::unique_ptr<StaticJiZiDuiHuanPool> staticJiZiDuiHuanPool;
    std::unique_ptr<StaticWeiMianZhanJiFenPool> staticWeiMianZhanJiFenPool;
    std::unique_ptr<StaticWeiMianZhanYaZhuPool> staticWeiMianZhanYaZhuPool;
    std::unique_ptr<StaticWeiMianZhanRankRewardPool> staticWeiMianZhanRankRewardPool;
    std::unique_ptr<StaticBiaoQingPool> staticBiaoQingPool;
    std::unique_ptr<StaticMusicPool> staticMusicPool;
    // A second StaticMusicPool object, independent of staticMusicPool: an entry loaded into one is
    // not found in the other.
    std::unique_ptr<StaticMusicPool> staticFeiJiMusicPool;
    std::unique_ptr<StaticRandomNamePool> staticRandomNamePool;
    // One of three StaticHeroPool objects, next to staticHeroPool and
    // staticKuangYeZhanChangHeroPool. A hero lookup has to pick the field for its mode, since the
    // compiler accepts any of the three.
    std::unique_ptr<StaticHeroPool> staticZhanChangHeroPool;
    std::unique_ptr<StaticZhanChangBuffPool> staticZhanChangBuffPool;
    std::unique_ptr<StaticZhanChangJiFenPool> staticZhanChangJiFenPool;
    std::unique_ptr<StaticHeroPool> staticKuangYeZhanChangHeroPool;
    // Shares its class with staticZhanChangBuffPool, so a change to that class's parsing affects
    // both tables.
    std::unique_ptr<StaticZhanChangBuffPool> staticKuangYeZhanChangBuffPool;
    std::unique_ptr<StaticKuangYeZhanChangRewardPool> staticKuangYeZhanChangRewardPool;
    std::unique_ptr<StaticWeiMianTitlePool> staticWeiMianTitlePool;
    std::unique_ptr<StaticLeYuanPool> staticLeYuanPool;
    std::unique_ptr<StaticEnemyInfoPool> staticEnemyInfoPool;
    std::unique_ptr<StaticXinYangShenXiangPool> staticXinYangShenXiangPool;
    std::unique_ptr<StaticFeiJiZhuanShenPool> staticFeiJiZhuanShenPool;
    std::unique_ptr<StaticFeiJiGameLevelPool> staticFeiJiGameLevelPool;
    // Second object of the class used by staticFeiJiGameLevelPool; the two hold separate data.
    std::unique_ptr<StaticFeiJiGameLevelPool> staticFeiJiGameLevelScenePool;
    std::unique_ptr<StaticFeiJiItemPool> staticFeiJiItemPool;
    std::unique_ptr<StaticFeiJiChengJiuPool> staticFeiJiChengJiuPool;
    std::unique_ptr<StaticFeiJiLevelUpPool> staticFeiJiLevelUpPool;
    std::unique_ptr<StaticFeiJiBoxPool> staticFeiJiBoxPool;
    std::unique_ptr<StaticFeiJiEnemyPool> staticFeiJiEnemyPool;
    std::unique_ptr<StaticFeiJiPiFuPool> staticFeiJiPiFuPool;
    std::unique_ptr<StaticFeiJiItemSetPool> staticFeiJiItemSetPool;
    std::unique_ptr<StaticFeiJiBattleRewardPool> staticFeiJiBattleRewardPool;
    std::unique_ptr<StaticFeiJiQianDaoPool> staticFeiJiQianDaoPool;
    std::unique_ptr<StaticFeiJiEveryDayTaskPool> staticFeiJiEveryDayTaskPool;
    std::unique_ptr<StaticFeiJiGuidePool> staticFeiJiGuidePool;
    // Pools that no file fills; they stay empty for the whole run.
    std::unique_ptr<StaticCommonPool> staticCommon;
    // Like the others in this group, it exists after CreateData, so a reader gets a valid pointer
    // but finds no rows. Code using these pools must cope with a lookup that yields nothing.
    std::unique_ptr<StaticNpcPool> staticNpcPool;
    std::unique_ptr<StaticTaskPool> staticTaskPool;
    std::unique_ptr<StaticChengChiPool> staticChengChiPool;
    std::unique_ptr<StaticStarPool> staticStarPool;
    std::unique_ptr<StaticBossRewardPool> staticBossRewardPool;
    std::unique_ptr<StaticQianDaoPool> staticQianDaoPool;
    std::unique_ptr<StaticZhaoYuZhanPool> staticZhaoYuZhanPool;
    std::unique_ptr<StaticBiWuPool> staticBiWuPool;
    std::unique_ptr<StaticGroupBattleConfigPool> staticGroupBattleConfigPool;
    std::unique_ptr<StaticTianXiaPool> staticTianXiaPool;
    std::unique_ptr<StaticMiJingPool> staticMiJingPool;
    std::unique_ptr<StaticBingFaPool> staticBingFaPool;
    // Shares its class with staticEveryDayTaskPool, which does get a file; rows loaded there do
    // not show up here.
    std::unique_ptr<StaticEveryDayTaskPool> staticJunTuanEveryDayTaskPool;
    std::unique_ptr<StaticChuanQiPool> staticChuanQiPool;
    std::unique_ptr<StaticHelpPool> staticHelpPool;

private:
    // P is deduced from the field, so the field's declared type alone decides which pool class is
    // meant and a mismatch cannot compile. The field comes by reference so that ownership can stay
    // in it, while the returned raw pointer is for use only.
    template <class P>
    P* Make(std::unique_ptr<P>& field, const char* table);
    // The two lists are parallel: the path at position i belongs to the pool at position i, so
    // both must grow together. An entry added to one alone would shift every later pair and send
    // texts to the wrong pools. Storing the pool as void* drops its type, leaving the address as
    // the only thing to match on.
    template <class P>
    void Load(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool, const char* path, std::unique_ptr<P>& field);

    // Holds the function that turns a table path into text; replaced through SetTextSource.
    TextSource textSource_;
    // Non-owning: the unique_ptr fields delete the pools. Declared last, it is destroyed first, so
    // it does not outlive them. A void* made from a derived pool equals one made from its
    // StaticPoolBase pointer only if the base part sits at the start of the object; a pool class
    // with another base in front would fail the address comparison.
    std::vector<StaticPoolBase*> pools_;  // every pool field, for the identity test of LoadedAsset
};
