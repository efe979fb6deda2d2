/*
 * Plugs the hero features into the rest of the program, one registration phase at a time. The
 * component phase registers the screens and sets hooks that lower layers call to ask about
 * talents, awakening, the paradise and new-hero pop-ups. The data-pool phase installs model
 * factories and message routes; a typical route updates its model, writes a reduced copy into
 * HubReads and then hands the message to the route that was there before. The red dots and the
 * main screen read those copies, while the hooks ask the live models when called, so the order of
 * steps inside a route matters.
 */
#include "herocraft/HeroCraftFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenPanelHooks.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiHeroBar.h"
#include "herocraft/artifact/ShenQiHeroCell.h"
#include "herocraft/artifact/ShenQiHeroPosBar.h"
#include "herocraft/artifact/ShenQiInfoPanel.h"
#include "herocraft/artifact/ShenQiLevelUpCell.h"
#include "herocraft/artifact/ShenQiListBar.h"
#include "herocraft/artifact/ShenQiListPanel.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPanel.h"
#include "herocraft/artifact/ShenQiShuXingPanel.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "herocraft/artifact/ShenQiTaskMainPanel.h"
#include "herocraft/artifact/ShenQiTaskPanel.h"
#include "herocraft/awaken/JueXingHeroBar.h"
#include "herocraft/awaken/JueXingHeroCell.h"
#include "herocraft/awaken/JueXingListBar.h"
#include "herocraft/awaken/JueXingListPanel.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPanel.h"
#include "herocraft/awaken/JueXingResultPanel.h"
#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/bond/HeroJuQingPanel.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "herocraft/bond/JiBanCell.h"
#include "herocraft/bond/PageCurl.h"
#include "herocraft/collection/EnemyInfoPanel.h"
#include "herocraft/collection/HeroSkinBar.h"
#include "herocraft/collection/HeroSkinCell.h"
#include "herocraft/collection/HeroSkinPanel.h"
#include "herocraft/collection/HeroTuJianCell.h"
#include "herocraft/collection/HeroTuJianEnemyBar.h"
#include "herocraft/collection/HeroTuJianEnemyCell.h"
#include "herocraft/collection/HeroTuJianIcon.h"
#include "herocraft/collection/HeroTuJianIconBar.h"
#include "herocraft/collection/HeroTuJianPanel.h"
#include "herocraft/collection/HeroTuJianPiFuBar.h"
#include "herocraft/collection/HeroTuJianPiFuCell.h"
#include "herocraft/collection/TuJianGuanBar.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "herocraft/collection/TuJianGuanGaoJiBar.h"
#include "herocraft/collection/TuJianGuanGaoJiPanel.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/HeroPinJiePanel.h"
#include "herocraft/growth/HeroShengJiPanel.h"
#include "herocraft/growth/HeroShengXingPanel.h"
#include "herocraft/growth/ShengJiItemBar.h"
#include "herocraft/growth/ShengJiItemCell.h"
#include "herocraft/growth/ShengJiPackageHero.h"
#include "herocraft/growth/ShengJiPackageHeroBar.h"
#include "herocraft/growth/ShengJiPackageHeroNew.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "herocraft/growth/ShengJiSelectHeroNew.h"
#include "herocraft/growth/ShengJiSelectItem.h"
#include "herocraft/growth/YiJianShengXingPanel.h"
#include "herocraft/paradise/LeYuanBar.h"
#include "herocraft/paradise/LeYuanCell.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "herocraft/paradise/LeYuanPanel.h"
#include "herocraft/paradise/LeYuanRulePanel.h"
#include "herocraft/picker/NormalSelectHero.h"
#include "herocraft/picker/NormalSelectHeroBar.h"
#include "herocraft/picker/NormalSelectHeroPanel.h"
#include "herocraft/pills/HeroDanYaoBar.h"
#include "herocraft/pills/HeroDanYaoPanel.h"
#include "herocraft/rebirth/ZhuanShenExpTipPanel.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/rebirth/ZhuanShengAttributePanel.h"
#include "herocraft/rebirth/ZhuanShengRewardPanel.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "herocraft/rebirth/ZhuanShengTaskPanel.h"
#include "herocraft/recruit/BoxShowBar.h"
#include "herocraft/recruit/BoxShowCell.h"
#include "herocraft/recruit/BoxShowPanel.h"
#include "herocraft/recruit/ChouJiangCellVo.h"
#include "herocraft/recruit/HeChengFailPanel.h"
#include "herocraft/recruit/HeroFirstGetLiHuiPanel.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/recruit/RewardTenCell.h"
#include "herocraft/recruit/ZHaoMuRewardPanel.h"
#include "herocraft/recruit/ZhaoMuPanel.h"
#include "herocraft/recruit/ZhaoMuReward100Cell.h"
#include "herocraft/recruit/ZhaoMuReward100Panel.h"
#include "herocraft/recruit/ZhaoMuRewardTenPanel.h"
#include "herocraft/refining/LianZhiItem.h"
#include "herocraft/refining/LianZhiItemBar.h"
#include "herocraft/refining/LianZhiItemInfo.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "herocraft/refining/PackageItem.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "herocraft/statue/XinYangShenXiangPanel.h"
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "herocraft/synthesis/HeroHeChengPanel.h"
#include "herocraft/talent/JiuJiTianFu.h"
#include "herocraft/talent/JiuJiTianFuShuXingCell.h"
#include "herocraft/talent/TianFuBuZhenCell.h"
#include "herocraft/talent/TianFuBuyPanel.h"
#include "herocraft/talent/TianFuCell.h"
#include "herocraft/talent/TianFuInfoPanel.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPanel.h"
#include "herocraft/talent/TianFuShuXingCell.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/waxmuseum/LaXiangBar.h"
#include "herocraft/waxmuseum/LaXiangCell.h"
#include "herocraft/waxmuseum/LaXiangChouJiangCell.h"
#include "herocraft/waxmuseum/LaXiangChouJiangPanel.h"
#include "herocraft/waxmuseum/LaXiangExchangePanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskPanel.h"
#include "herocraft/waxmuseum/LaXiangGetRewardPanel.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"
#include "herocraft/waxmuseum/LaXiangPerfectCell.h"
#include "herocraft/waxmuseum/LaXiangPerfectPanel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/NormalSelectItemBar.h"
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// The red dots' copy: the running task, the main role's artifact in use, and the templates
// whose artifact is activated (the main role's once one is in use).
void CopyShenQi(const ShenQiModel& m) {
    // A new object is built and then swapped in whole, so a reader that still holds the former
    // shared pointer keeps a complete, if older, picture instead of seeing a half-filled list.
    auto reads = std::make_shared<HubReads::Progress>();
    reads->id = m.id;
    for (const Active7Vo& t : m.tasks) reads->tasks.push_back({t.id, t.num, false});
    reads->nowUseId = m.nowUseId;
    for (const ShenQiVo& s : m.shenqis) reads->owned.push_back(s.id);
    // kMainRole stands in the list next to the template ids. With artifacts 101 and 102 and
    // nowUseId 3, owned becomes 101, 102, kMainRole; with nowUseId 0 it holds just the first two.
    if (m.nowUseId >= 1) reads->owned.push_back(ShenQiModel::kMainRole);
    HubReads::Get().shenQi = std::move(reads);
}

// Wraps the route already set for pd instead of losing it: the init capture calls RouteOf while
// the argument is built, thus before SetRoute stores the new handler. The member pointer chooses
// which model method reads the message, and answers says whether this message also counts as the
// reply to a spend.
void RouteShenQi(DataPool& pool, int pd, void (ShenQiModel::*update)(const nlohmann::json&), bool answers) {
    pool.SetRoute(pd, [then = pool.RouteOf(pd), update, answers](DataPool& p, const nlohmann::json& m) {
        // Without a model the message ends here, and the earlier route does not get it either.
        if (!p.shenQiModel) return;
        (p.shenQiModel.get()->*update)(m);
        // The copy is refreshed right after the update and before the spend report and the earlier
        // route run, so whatever they trigger reads the new state from the hub.
        CopyShenQi(*p.shenQiModel);
        if (answers) ShenQiSpendReport::OnState();
        if (then) (*then)(p, m);
    });
}

// The red dots' copy: the running task and the awakened templates.
void CopyJueXing(const JueXingModel& m) {
    auto reads = std::make_shared<HubReads::Progress>();
    reads->id = m.id;
    // The hub's type holds a list of tasks, but this model has a single running one, so the list
    // gets exactly one entry.
    reads->tasks.push_back({m.task.id, m.task.num, false});
    reads->heros = m.heros;
    HubReads::Get().jueXing = std::move(reads);
}

void CopyLeYuan(const LeYuanModel& m) {
    // One entry is written per hero, in the model's order and without removing repeats: two heroes
    // of template 12 put 12 in the list twice.
    auto reads = std::make_shared<std::vector<int32_t>>();
    for (const auto& h : m.heros) reads->push_back(h->templateId);
    HubReads::Get().leYuanTemplates = std::move(reads);
}

// A plain function whose address is set in three hooks below, so those layers get the same count,
// read from the model at the time of the call.
int ZhuanShenCount() { return ZhuanShenModel::Count(); }

// The main screen checks the clocks on the copy; the mark it sets lands in the model, slot for
// slot, since the copy is made in the model's order.
void CopyLianZhi(const LianZhiModel& m) {
    auto reads = std::make_shared<HubReads::LianZhi>();
    for (const LianZhiVo& c : m.cells) reads->cells.push_back({c.id, c.itemId, c.startTime, c.num, c.tip});
    // The callback looks the model up when it is called rather than capturing m, because the copy
    // can outlive the model it was made from. It returns -1 when there is no model.
    reads->nonePos = [](int32_t itemId) {
        const LianZhiModel* now = LianZhiModel::Current();
        return now ? now->GetLianZhiNonePos(itemId) : -1;
    };
    reads->tipChanged = [](size_t slot, bool tip) {
        LianZhiModel* now = LianZhiModel::Current();
        // The slot number comes from the copy, which may be older than the model. If the copy had
        // 4 cells and the model now has 3, slot 3 is ignored instead of reaching past the end.
        if (!now || slot >= now->cells.size()) return;
        now->cells[slot].tip = tip;
        // The mark is written to the model and a new copy is made from it, so that both agree.
        // This must stay the last step, because the new copy replaces the one that holds this
        // callback.
        CopyLianZhi(*now);
    };
    HubReads::Get().lianzhi = std::move(reads);
}

void CopyXinYang(const XinYangShenXiangModel& m) {
    auto reads = std::make_shared<HubReads::XinYang>();
    reads->active = m.active;
    // GetLevel is asked for each statue from kFirst to kLast, both included, so a level is found
    // at its statue's number minus kFirst: kFirst is at 0 and kFirst + 1 at 1.
    for (int32_t t = XinYangShenXiangModel::kFirst; t <= XinYangShenXiangModel::kLast; ++t) reads->levels.push_back(m.GetLevel(t));
    HubReads::Get().xinYang = std::move(reads);
}

// The caller names the field by member pointer, so one function serves each of the bonus hooks.
// Without a talent model the answer is 0.
int32_t TianFuBonus(int32_t TianFuModel::*field) {
    const TianFuModel* m = TianFuTables::Model();
    return m ? m->*field : 0;
}

// Asks the live model, so the answer follows the talents held now even when it is reached through
// a copy made earlier.
bool CanOpenTianFu(int32_t id) {
    const TianFuModel* m = TianFuTables::Model();
    return m && m->CanOpenTianFu(id);
}

// What the hub keeps of the talents: the talents held, their levels and the points.
void CopyTianFu(const TianFuModel& m) {
    auto reads = std::make_shared<HubReads::TianFu>();
    for (const TianFuVo& t : m.tianfus) reads->tianfus.emplace_back(t.skillId, t.skillLevel);
    reads->hadTianFuDianShu = m.hadTianFuDianShu;
    // The rule itself is not copied: the hub gets a function to ask, while talents, levels and
    // points are values frozen at the time of the copy.
    reads->CanOpenTianFu = &CanOpenTianFu;
    HubReads::Get().tianFu = std::move(reads);
}

// The red dots' copy of the figures and of the dungeon state the model holds.
void CopyLaXiang(const LaXiangModel& m) {
    auto reads = std::make_shared<HubReads::LaXiang>();
    reads->laxiangs.reserve(m.laxiangs.size());
    // Just three fields of each figure and two of each task go into the copy, so a red dot that
    // needs another one requires a new field here and in HubReads.
    for (const LaXiangVo& f : m.laxiangs) reads->laxiangs.push_back({f.id, f.open, f.jie});
    for (const TaskVo& t : m.tasks) reads->tasks.push_back({t.taskId, t.complateTimes});
    reads->canAttackTime = m.canAttackTime;
    HubReads::Get().laxiang = std::move(reads);
}

// The model takes the message first; what a route registered before it keeps follows.
void RouteLaXiang(DataPool& pool, int pd, void (LaXiangModel::*update)(const nlohmann::json&), bool answers) {
    // Works as RouteShenQi does, for the wax museum: update chooses the model method, answers
    // tells whether the spend report is informed, and the earlier route captured in then runs
    // last, once the hub's copy is fresh.
    pool.SetRoute(pd, [then = pool.RouteOf(pd), update, answers](DataPool& p, const nlohmann::json& m) {
        if (!p.laxiangModel) return;
        (p.laxiangModel.get()->*update)(m);
        CopyLaXiang(*p.laxiangModel);
        if (answers) LaXiangSpendReport::OnLaXiang();
        if (then) (*then)(p, m);
    });
}

} // namespace

// Called with the phase to carry out; a phase that has no case here does nothing. The first case
// touches no data pool, since its hooks look their models up at each call, whereas the second
// works on FeatureDataPool directly.
void RegisterHeroCraftFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The hero growth screens and the shared hero picker.
        registry.Register<ShengJiPackageHero>();
        registry.Register<ShengJiPackageHeroNew>();
        registry.Register<ShengJiPackageHeroBar>();
        registry.Register<ShengJiSelectHero>();
        registry.Register<ShengJiSelectHeroNew>();
        registry.Register<ShengJiItemCell>();
        registry.Register<ShengJiItemBar>();
        registry.Register<ShengJiSelectItem>();
        registry.Register<HeroShengJiPanel>();
        registry.Register<HeroShengXingPanel>();
        registry.Register<HeroPinJiePanel>();
        registry.Register<HeroJinJiePanel>();
        registry.Register<YiJianShengXingPanel>();
        registry.Register<NormalSelectHero>();
        registry.Register<NormalSelectHeroBar>();
        registry.Register<NormalSelectHeroPanel>();

        // The rank split, pill and bond screens.
        registry.Register<HeroDanYaoBar>();
        registry.Register<HeroDanYaoPanel>();
        registry.Register<ChaiJiePanel>();
        registry.Register<ChaiJieConfirmPanel>();
        registry.Register<ChaiJieResultPanel>();
        registry.Register<JiBanCell>();
        registry.Register<HeroJiBanPanel>();
        registry.Register<HeroJiBanJuQingPanel>();
        registry.Register<HeroJuQingPanel>();
        registry.Register<PageCurl>();
        registry.Register<HeroTiQuJiBanPanel>();

        // The main role's reincarnation.
        registry.Register<ZhuanShengTaskPanel>();
        registry.Register<ZhuanShengTaskBar>();
        registry.Register<ZhuanShengRewardPanel>();
        registry.Register<ZhuanShengAttributePanel>();
        registry.Register<ZhuanShenExpTipPanel>();
        // Only the function's address is stored here, so the model may not exist yet; the count is
        // read when the hook is called.
        ConfigGameState::Get().zhuanshen = &ZhuanShenCount;
        GameLevelHooks::hooks.zhuanshen = &ZhuanShenCount;

        // The main role's talents, and the hooks through which lower layers read their bonuses.
        registry.Register<TianFuPanel>();
        registry.Register<TianFuCell>();
        registry.Register<TianFuInfoPanel>();
        registry.Register<TianFuBuyPanel>();
        registry.Register<TianFuShuXingCell>();
        registry.Register<TianFuBuZhenCell>();
        registry.Register<JiuJiTianFu>();
        registry.Register<JiuJiTianFuShuXingCell>();
        // These hooks capture nothing and read their field through TianFuBonus on each call, so a
        // talent message changes the bonuses without the hooks being set again.
        HeroAttrHooks::hooks.upSkillGoldPricePercent = [] { return TianFuBonus(&TianFuModel::upskill_goldprice_percent); };
        GameLevelHooks::hooks.guajijinbi = [] { return TianFuBonus(&TianFuModel::guajijinbi); };
        // The percentage is only converted to float, not scaled: a field of 15 arrives as 15.0,
        // not 0.15.
        GameLevelHooks::hooks.guajijinbiPercent = [] { return float(TianFuBonus(&TianFuModel::guajijinbi_percent)); };
        GameLevelHooks::hooks.guajiexp = [] { return TianFuBonus(&TianFuModel::guajiexp); };
        RecruitReads::reads.shilianchou = [] { return TianFuBonus(&TianFuModel::shilianchou); };
        ForgeHooks::hooks.jiandingRonglianPercent = [] { return TianFuBonus(&TianFuModel::jiandingronglian_percent); };

        // The skins, the collection with its halls and the enemy catalogue.
        registry.Register<HeroSkinPanel>();
        registry.Register<HeroSkinCell>();
        registry.Register<HeroSkinBar>();
        registry.Register<HeroTuJianPanel>();
        registry.Register<HeroTuJianCell>();
        registry.Register<HeroTuJianIconBar>();
        registry.Register<HeroTuJianIcon>();
        registry.Register<HeroTuJianPiFuBar>();
        registry.Register<HeroTuJianPiFuCell>();
        registry.Register<TuJianGuanBar>();
        registry.Register<TuJianGuanGaoJiBar>();
        registry.Register<TuJianGuanCell>();
        registry.Register<TuJianGuanGaoJiPanel>();
        registry.Register<HeroTuJianEnemyBar>();
        registry.Register<HeroTuJianEnemyCell>();
        registry.Register<EnemyInfoPanel>();

        // Recruitment, its results, the new-hero pop-ups, the box contents and the synthesis hall.
        registry.Register<ZhaoMuPanel>();
        registry.Register<ZHaoMuRewardPanel>();
        registry.Register<ZhaoMuRewardTenPanel>();
        registry.Register<RewardTenCell>();
        registry.Register<ZhaoMuReward100Panel>();
        registry.Register<ZhaoMuReward100Cell>();
        registry.Register<HeroFirstGetPanel>();
        registry.Register<HeroFirstGetLiHuiPanel>();
        registry.Register<HeChengFailPanel>();
        registry.Register<BoxShowPanel>();
        registry.Register<BoxShowBar>();
        registry.Register<BoxShowCell>();
        registry.Register<HeroHeChengPanel>();
        // The new-hero pop-ups are recruitment's: the campaign's boss record holds them until its
        // replay ends, the replay's end releases them, and a top-grade hero bought in the shop pops up.
        GameLevelHooks::hooks.holdNewHeroPopups = [] { HeroFirstGetManager::Instance().delayStart = true; };
        BattlePanel::resultHooks.showDelayHeroFirstGetPanel = [] { HeroFirstGetManager::Instance().ShowDelayHeroFirstGetPanel(); };
        RewardHooks::hooks.showGetHero = [](int heroId) {
            // The hook passes just an id, so the row is looked up first; an id without a row, or
            // tables not yet loaded, gives no pop-up.
            const StaticDataPool* t = StaticDataPool::instance;
            if (const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(heroId) : nullptr)
                HeroFirstGetManager::Instance().ShowGetHero(*row);
        };

        // The wax museum.
        registry.Register<LaXiangGuanPanel>();
        registry.Register<LaXiangBar>();
        registry.Register<LaXiangCell>();
        registry.Register<LaXiangInfoPanel>();
        registry.Register<LaXiangExchangePanel>();
        registry.Register<NormalSelectItemPanel>();
        registry.Register<NormalSelectItemBar>();
        registry.Register<LaXiangPerfectPanel>();
        registry.Register<LaXiangPerfectBar>();
        registry.Register<LaXiangPerfectCell>();
        registry.Register<LaXiangFuBenPanel>();
        registry.Register<LaXiangFuBenBar>();
        registry.Register<LaXiangFuBenDifficultPanel>();
        registry.Register<LaXiangFuBenDifficultBar>();
        registry.Register<LaXiangFuBenTaskPanel>();
        registry.Register<LaXiangFuBenTaskBar>();
        registry.Register<LaXiangChouJiangPanel>();
        registry.Register<LaXiangChouJiangCell>();
        registry.Register<LaXiangGetRewardPanel>();

        // The artifacts.
        registry.Register<ShenQiListPanel>();
        registry.Register<ShenQiListBar>();
        registry.Register<ShenQiHeroBar>();
        registry.Register<ShenQiHeroCell>();
        registry.Register<ShenQiHeroPosBar>();
        registry.Register<ShenQiPanel>();
        registry.Register<ShenQiMainPanel>();
        registry.Register<ShenQiLevelUpCell>();
        registry.Register<ShenQiShuXingPanel>();
        registry.Register<ShenQiInfoPanel>();
        registry.Register<ShenQiTaskPanel>();
        registry.Register<ShenQiTaskMainPanel>();
        registry.Register<ShenQiConfirmPanel>();

        // Awakening, and what the hero screens and the line-up editor read of it.
        registry.Register<JueXingListPanel>();
        registry.Register<JueXingListBar>();
        registry.Register<JueXingHeroBar>();
        registry.Register<JueXingHeroCell>();
        registry.Register<JueXingPanel>();
        registry.Register<JueXingResultPanel>();
        HeroAttrHooks::hooks.isJueXing = [](int templateId) {
            const JueXingModel* m = JueXingModel::Current();
            return m && m->IsJueXing(templateId);
        };
        HeroAttrHooks::hooks.anyJueXing = [] {
            const JueXingModel* m = JueXingModel::Current();
            // Needs the model and at least one entry: a model with an empty list gives false, the
            // same as no model.
            return m && !m->heros.empty();
        };
        BuZhenPanelHooks::hooks.awakened = [] {
            const JueXingModel* m = JueXingModel::Current();
            // The list is returned by value, so a later awakening message does not change what the
            // caller was given; without a model it is empty.
            return m ? m->heros : std::vector<int32_t>{};
        };

        // The paradise, and the hero picker's read of it.
        registry.Register<LeYuanPanel>();
        registry.Register<LeYuanRulePanel>();
        registry.Register<LeYuanBar>();
        registry.Register<LeYuanCell>();
        HeroCraftHooks::hooks.inLeYuan = [](int32_t templateId) {
            const LeYuanModel* m = LeYuanModel::Current();
            return m && m->HasTemplate(templateId);
        };

        // The faith statues.
        registry.Register<XinYangShenXiangPanel>();
        registry.Register<XinYangShenXiangYaoCaoPanel>();

        // Timed refining.
        registry.Register<LianZhiPanel>();
        registry.Register<LianZhiItem>();
        registry.Register<PackageItem>();
        registry.Register<LianZhiItemInfo>();
        registry.Register<LianZhiItemBar>();
        break;
    }
    case FeaturePhase::DataPool: {
        // Factories only say how a model is made, so setting one creates nothing. That is why the
        // routes that feed a model test it on each message before they use it.
        DataPool& pool = FeatureDataPool();
        // The reincarnation count every lower layer reads.
        pool.factories.zhuanShenModel = [] { return MakeOwnedService<ZhuanShenModel>(); };
        // The model takes the message first; the hub's copy of the count is the model's.
        pool.SetRoute(ZhuanShenModel::kPd, [then = pool.RouteOf(ZhuanShenModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.zhuanShenModel) return;
            // The model has to take the count first, because the earlier route called next may
            // already ask for it through ZhuanShenCount.
            p.zhuanShenModel->Update(m);
            if (then) (*then)(p, m);
            // Here the hub's copy is written after the earlier route, so the value left at the end
            // is the model's, even if that route wrote the field too.
            HubReads::Get().zhuanshen = p.zhuanShenModel->zhuanshen;
        });
        pool.hooks.zhuanshen = &ZhuanShenCount;

        // The talents.
        pool.factories.tianfuModel = [] { return MakeOwnedService<TianFuModel>(); };
        // Cleared while the routes are being set, so the report starts empty before a talent
        // message or a result can reach it.
        TianFuSpendReport::Clear();
        // The model takes the message before anything else that follows it (the line-ups' power,
        // the hub's copies).
        pool.SetRoute(TianFuModel::kPd, [then = pool.RouteOf(TianFuModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.tianfuModel) return;
            p.tianfuModel->Update(m);
            // The hub's copy comes before the report and the earlier route, so both find the
            // levels and points of this message there, not those of the last one.
            CopyTianFu(*p.tianfuModel);
            TianFuSpendReport::OnTianFu();
            if (then) (*then)(p, m);
        });
        // The spend reports for talents, the wax museum and the artifacts each add a route to the
        // same message number, which is why AddRoute is used. The handler ignores the message body
        // and takes the request id from tipData, so tipData must be filled before this handler
        // runs.
        pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { TianFuSpendReport::OnResult(p.tipData.requestId); });

        // The owned skins.
        pool.factories.pifuModel = [] { return MakeOwnedService<PiFuModel>(); };
        // No earlier route is captured or called here, so this handler does not pass the message
        // on. The same holds for recruitment and synthesis below; a second listener has to be
        // added with that in mind.
        pool.SetRoute(Opcodes::RESPONSE_HERO_PIFU, [](DataPool& p, const nlohmann::json& m) {
            if (p.pifuModel) p.pifuModel->Update(m);
        });

        // Recruitment and the synthesis hall, and the new-hero pop-ups' queue.
        pool.factories.choujiangVo = [] { return MakeOwnedService<ChouJiangCellVo>(); };
        pool.factories.heroHeChengModel = [] { return MakeOwnedService<HeroHeChengModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_CHOUJIANG, [](DataPool& p, const nlohmann::json& m) {
            if (!p.choujiangVo) return;
            // Update must run first, since tip is read from the model right below. The flag is
            // stored behind a shared pointer, which this route fills with the first message; it
            // holds either true or false from then on.
            p.choujiangVo->Update(m);
            // The recruitment red dot reads the free flag of the last message.
            RedPointEnv::Reads().zhaoHuanTip = std::make_shared<bool>(p.choujiangVo->tip);
        });
        pool.SetRoute(Opcodes::RESPONSE_HERO_HECHENG, [](DataPool& p, const nlohmann::json& m) {
            if (p.heroHeChengModel) p.heroHeChengModel->Update(m);
        });
        // The battle's result ends the hold a boss battle set; the replay's end releases it.
        pool.AddRoute(Opcodes::RESPONSE_BATTLE_RESULT,
                      [](DataPool&, const nlohmann::json&) { HeroFirstGetManager::Instance().delayStart = false; });
        // Start and stop of the pop-up manager are left to the pool through these hooks;
        // registration itself does not start it.
        pool.hooks.heroFirstGetStart = [] { HeroFirstGetManager::Instance().Start(); };
        pool.hooks.heroFirstGetDestroy = [] { HeroFirstGetManager::Instance().Destroy(); };

        // The wax museum.
        pool.factories.laxiangModel = [] { return MakeOwnedService<LaXiangModel>(); };
        LaXiangSpendReport::Clear();
        // The figures' message is the one that answers a spend, so it informs the spend report;
        // the dungeon message passes false and only refreshes the model and the hub's copy before
        // the earlier route runs.
        RouteLaXiang(pool, LaXiangModel::kPd, &LaXiangModel::UpdateLaXiang, true);
        RouteLaXiang(pool, LaXiangModel::kFuBenPd, &LaXiangModel::UpdateFuBen, false);
        pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { LaXiangSpendReport::OnResult(p.tipData.requestId); });

        // The artifacts.
        pool.factories.shenQiModel = [] { return MakeOwnedService<ShenQiModel>(); };
        ShenQiSpendReport::Clear();
        // Here two of the three messages inform the spend report: the artifacts' own and the main
        // role's. Task progress passes false, so it cannot be taken for the reply to a spend.
        RouteShenQi(pool, ShenQiModel::kPd, &ShenQiModel::Update, true);
        RouteShenQi(pool, ShenQiModel::kTaskPd, &ShenQiModel::UpdateTask, false);
        RouteShenQi(pool, ShenQiModel::kMainPd, &ShenQiModel::UpdateMainShenQi, true);
        pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { ShenQiSpendReport::OnResult(p.tipData.requestId); });

        // Awakening.
        pool.factories.jueXingModel = [] { return MakeOwnedService<JueXingModel>(); };
        pool.SetRoute(JueXingModel::kPd, [then = pool.RouteOf(JueXingModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.jueXingModel) return;
            p.jueXingModel->Update(m);
            // Copied before the earlier route is called, so that code reached from it sees the
            // newly awakened templates in the hub.
            CopyJueXing(*p.jueXingModel);
            if (then) (*then)(p, m);
        });

        // The paradise.
        pool.factories.leYuanModel = [] { return MakeOwnedService<LeYuanModel>(); };
        pool.SetRoute(LeYuanModel::kPd, [then = pool.RouteOf(LeYuanModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.leYuanModel) return;
            p.leYuanModel->Update(m);
            CopyLeYuan(*p.leYuanModel);
            if (then) (*then)(p, m);
        });

        // The faith statues.
        pool.factories.xinYangShenXiangModel = [] { return MakeOwnedService<XinYangShenXiangModel>(); };
        pool.SetRoute(XinYangShenXiangModel::kPd, [then = pool.RouteOf(XinYangShenXiangModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.xinYangShenXiangModel) return;
            p.xinYangShenXiangModel->Update(m);
            // GetLevel reads what Update has just stored, so the copy can only be made after it;
            // the earlier route then finds both in step.
            CopyXinYang(*p.xinYangShenXiangModel);
            if (then) (*then)(p, m);
        });

        // Timed refining.
        pool.factories.lianzhiModel = [] { return MakeOwnedService<LianZhiModel>(); };
        pool.SetRoute(LianZhiModel::kPd, [then = pool.RouteOf(LianZhiModel::kPd)](DataPool& p, const nlohmann::json& m) {
            if (!p.lianzhiModel) return;
            p.lianzhiModel->Update(m);
            // This also gives the hub the two callbacks through which it asks GetLianZhiNonePos
            // and writes a mark back; until the first message they are not set by this feature.
            CopyLianZhi(*p.lianzhiModel);
            if (then) (*then)(p, m);
        });
        break;
    }
    }
}
