/*
 * Answers, feature by feature, whether a hub entry should show its red dot. The predicates take
 * live state from E::Reads() and the hero and bag models, compare it with static rows from
 * E::Tables(), and return at the first reason found. Where a feature has a gate or a threshold, it
 * is usually tested before the scan. A read that is not there yet goes through Missing, which logs
 * the name once and answers false, so a dot stays off until its data arrives. ShenQi() asks the
 * per-template overload for its answer, while ZhuZhanBuZhen and ZhuZhanZhuCheng both rest on
 * ZhuZhanCell.
 */
#include "hub/reddot/RedPointTool.h"

#include "core/DataPool.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianVo.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "hub/reddot/RedPointUi.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticDaTiPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticTianFuLevelUpPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "startup/config/StaticZhuanShenPool.h"

using E = RedPointUi;
using R = HubReads;

namespace {

// An empty list gives false, so a feature whose rows have not been filled shows no dot.
bool AnyTip(const std::vector<R::Task>& rows) {
    for (const auto& r : rows)
        if (r.tip) return true;
    return false;
}

} // namespace

bool RedPointTool::FeiJi() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.FeiJi");
    const auto& w = E::Reads().activeXueJing;
    const auto& tip = E::Reads().feiJiTip;
    // The schedule and the tip are separate reads, and both are needed before the window can be
    // judged.
    if (!w || !tip) return Missing("FeiJiDataPool");
    const int64_t now = E::Now();
    // Both ends of the window are exclusive: at exactly xiaoyouxiStartTime the dot is still off,
    // and at xiaoyouxiEndTime it is off again.
    return w->xiaoyouxiStartTime < now && now < w->xiaoyouxiEndTime && *tip;
}

bool RedPointTool::TeShuFuBen() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.TeShuFuBen");
    const auto& n = E::Reads().teShuTodayTime;
    if (!n) return Missing("FubenTeShuModel");
    // Remaining times alone do not light the dot. With *n at 2 and R at 0, P at 80 fails and P at
    // 81 passes; once R is 1 or more, P no longer matters.
    return *n > 0 && (E::P() > 80 || E::R() >= 1);
}

bool RedPointTool::FuBen() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.FuBen");
    // Testing the gate first means a closed feature does not log its model as missing.
    if (!E::Gate(41)) return false;
    const auto& m = E::Reads().huoDongFuBen;
    if (!m) return Missing("FubenHuoDongModel");
    return m->todayTime >= 1 && m->todayLevel > 0;
}

bool RedPointTool::QianDao() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.QianDao");
    if (!E::Gate(40)) return false;
    const auto& pay = E::Reads().pay;
    if (!pay) return Missing("PayModel");
    // Both parts must hold: lastQianDao at 0 with lastQianDaoDay at 6 lights the dot, and the same
    // with day 7 does not.
    return pay->lastQianDao == 0 && pay->lastQianDaoDay != 7;
}

bool RedPointTool::LaoQu() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LaoQu");
    const auto& v = E::Reads().laoqu;
    if (!v) return Missing("LaoQuVo");
    // All four conditions must hold together. With the reward open and unclaimed, attackTimes 20
    // and rewardTimes 14 light the dot, while 19 attacks or 15 rewards keep it off.
    return v->openLaoQuReward && !v->reward && v->attackTimes >= 20 && v->rewardTimes < 15;
}

bool RedPointTool::YouXiang() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.YouXiang");
    const auto& tip = E::Reads().emailTip;
    // A missing tip and a tip that is false both answer false, but only the missing one is logged.
    return tip ? *tip : Missing("EmailModel");
}

bool RedPointTool::Active7() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.Active7");
    const auto& m = E::Reads().active7;
    if (!m) return Missing("Active7Model");
    const int64_t now = E::Now();
    return m->startTime < now && now < m->endTime && AnyTip(m->cells);
}

bool RedPointTool::Active15() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.Active15");
    const auto& m = E::Reads().active15;
    if (!m) return Missing("Active15Model");
    // 18 * 24 * 3600 * 1000 is 1555200000, so the clock counts milliseconds. At exactly 18 days
    // after startTime the dot goes off, even if some cells still carry a tip.
    if (E::Now() >= m->startTime + 1555200000LL) return false; // 18 days
    return AnyTip(m->cells);
}

bool RedPointTool::ZhaoHuan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhaoHuan");
    // The read is tested before the gate here, so its absence is logged even while gate 10 is
    // closed.
    const auto& tip = E::Reads().zhaoHuanTip;
    if (!tip) return Missing("ChouJiangCellVo");
    return *tip && E::Gate(10);
}

bool RedPointTool::JJC() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.JJC");
    if (!E::Gate(70)) return false;
    const auto& m = E::Reads().jjc;
    if (!m) return Missing("JjcModel");
    // Either reason is enough. After the third attack the first one ends, but the dot stays on
    // until todayReward is set.
    return m->todayAttackTimes < 3 || !m->todayReward;
}

bool RedPointTool::WuJin() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WuJin");
    if (!E::Gate(50)) return false;
    const auto& m = E::Reads().wuJin;
    if (!m) return Missing("WuJingModel");
    return m->saodangTime >= 1 && m->level > 0;
}

bool RedPointTool::YueKa() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.YueKa");
    const auto& pay = E::Reads().pay;
    if (!pay) return Missing("PayModel");
    const int64_t now = E::Now();
    // The three cards are judged apart, and one that is running and not yet collected is enough. A
    // card counts as expired from the exact moment of its end time.
    return (now < pay->yuekaEndTime && !pay->yuekaGet) || (now < pay->jikaEndTime && !pay->jikaGet) ||
           (now < pay->zskaEndTime && !pay->zskaGet);
}

bool RedPointTool::ShouChong() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ShouChong");
    const auto& pay = E::Reads().pay;
    if (!pay) return Missing("PayModel");
    return !pay->rewardShouChong && pay->pays > 0;
}

bool RedPointTool::Boss() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.Boss");
    if (!E::Gate(170)) return false;
    const auto& m = E::Reads().boss;
    if (!m) return Missing("BossModel");
    // Two independent reasons: an attack is available and its time has passed, or the reward is
    // unclaimed after at least 3 attacks. With canAttackTime 0, todayAttackTimes 3 and no reward
    // taken, the second still lights the dot.
    return (m->bossAttackTime < E::Now() && m->canAttackTime > 0) || (!m->todayReward && m->todayAttackTimes > 2);
}

bool RedPointTool::HuoDongBoss() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.HuoDongBoss");
    const auto& m = E::Reads().huoDongBoss;
    if (!m) return Missing("BossHuoDongModel");
    const int64_t now = E::Now();
    // The window and the remaining hp stand in front of both reasons below, so outside the window,
    // or with nowHp at 0, neither an attack nor an unclaimed reward lights the dot.
    if (!(m->startTime < now && now < m->endTime) || m->nowHp <= 0) return false;
    return m->canAttackTime > 0 || (!m->todayReward && m->todayAttackTimes > 2);
}

bool RedPointTool::LaXiangFuBen() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LaXiangFuBen");
    if (!E::Gate(600)) return false;
    const auto& m = E::Reads().laxiang;
    if (!m) return Missing("LaXiangModel");
    const StaticDataPool* t = E::Tables();
    for (const auto& task : m->tasks) {
        // Without the task table every row is null, no task can match, and the answer falls to
        // canAttackTime alone.
        const StaticLaXiangRenWuVo* row =
            t && t->staticLaXiangRenWuPool ? t->staticLaXiangRenWuPool->GetStaticDataVo(task.taskId) : nullptr;
        if (row && task.complateTimes >= row->maxNum) return true;
    }
    return m->canAttackTime > 0;
}

bool RedPointTool::Friend() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.Friend");
    const auto& ids = E::Reads().friendApplyIds;
    return ids ? !ids->empty() : Missing("FriendModel");
}

bool RedPointTool::ZhuanSheng() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuanSheng");
    const int L = E::L();
    if (L < 140) return false;
    const StaticDataPool* t = E::Tables();
    // The row wanted is the one after the current R: with R at 2, row 3 is looked up and L is
    // compared with its level.
    const StaticZhuanShenVo* next = t && t->staticZhuanShenPool ? t->staticZhuanShenPool->GetStaticDataVo(E::R() + 1) : nullptr;
    return !next || L >= next->level;
}

bool RedPointTool::XinShouJingYan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.XinShouJingYan");
    const auto& had = E::Reads().xinShouHadGetRewards;
    if (!had) return Missing("XingShouJingYanModel");
    const StaticDataPool* t = E::Tables();
    // A missing static table answers false without a log entry, since Missing is used for the live
    // models only.
    if (!t || !t->staticXinShouJingYanPool) return false;
    // A reward counts when its level has been reached, equality included, and its id is not among
    // those already taken.
    for (const auto& row : t->staticXinShouJingYanPool->datapool)
        if (row.level <= E::L() && !E::Contains(*had, row.id)) return true;
    return false;
}

bool RedPointTool::RenWu() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.RenWu");
    const auto& tasks = E::Reads().everyDayTasks;
    if (!tasks) return Missing("EveryDayTaskModel");
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticEveryDayTaskPool) return false;
    for (const auto& task : *tasks) {
        // A task id with no static row is passed over, because there is no needTimes to compare
        // with.
        const StaticEveryDayTaskVo* row = t->staticEveryDayTaskPool->GetStaticDataVo(task.taskId);
        if (row && task.complateTimes >= row->needTimes) return true;
    }
    return false;
}

bool RedPointTool::LeiChong() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LeiChong");
    const auto& m = E::Reads().leiChong;
    if (!m) return Missing("PayModel tiers");
    // The tier's amount doubles as its key in the claimed list. With tiers 60, 100 and 300, rmb at
    // 100 and 60 already claimed, the dot lights for the 100 tier.
    for (int32_t amount : m->tierAmounts)
        if (!E::Contains(m->leijiChongReward, amount) && m->rmb >= amount) return true;
    return false;
}

bool RedPointTool::MiGong() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.MiGong");
    if (!E::Gate(800)) return false;
    const auto& m = E::Reads().yuanZheng;
    if (!m) return Missing("YuanZhengModel");
    // An absent hps list leaves alive false, which matters only for a run that has already
    // started.
    bool alive = false;
    if (m->hps)
        for (int32_t hp : *m->hps) alive = alive || hp != 0;
    // A run not yet started needs only a remaining time, while a started one also needs at least
    // one nonzero hp.
    const bool canGoOn = m->times >= 1 && (!m->start || alive);
    // Division by 100 turns steps into whole hundreds, so only a crossed hundred counts: step 305
    // against hadStep 299 compares 3 with 2 and lights the dot, while 305 against 301 compares 3
    // with 3 and does not.
    return canGoOn || m->step / 100 > m->hadStep / 100;
}

bool RedPointTool::TuJian() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.TuJian");
    if (!(E::P() > 60 || E::R() >= 1)) return false;
    DataPool* pool = E::Pool();
    HeroTuJianGuanModel* halls = pool ? pool->heroTuJianGuanModel.get() : nullptr;
    const StaticDataPool* t = E::Tables();
    if (!halls) return Missing("HeroTuJianGuanModel");
    if (!t || !t->staticHeroTuJianPool) return false;
    // The filter runs once, before the halls are walked. Heroes out on TanSuo are dropped because
    // they cannot be offered for a place.
    std::vector<std::shared_ptr<HeroVo>> idle;
    for (const auto& h : E::IdleHeroes())
        if (h && !E::InTanSuo(h->index)) idle.push_back(h);
    for (const auto& hall : halls->cells) {
        if (!hall) continue;
        const StaticHeroTuJianVo* row = t->staticHeroTuJianPool->GetStaticDataVo(hall->id);
        // Halls marked ifGaoJi are left out until R reaches 7.
        if (!row || (row->ifGaoJi && E::R() < 7)) continue;
        // The order must match hall->heroIndex, since place k is filled by the hero template in
        // want[k].
        const int32_t want[] = {row->heroId1, row->heroId2, row->heroId3, row->heroId4, row->heroId5, row->heroId6};
        for (int k = 0; k < 6; ++k) {
            // A nonzero index means the place is taken; only empty places can give a dot.
            if (hall->heroIndex[k] != 0) continue;
            for (const auto& h : idle)
                if (h->templateId == want[k]) return true;
        }
    }
    return false;
}

bool RedPointTool::TanSuo() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.TanSuo");
    const int P = E::P();
    if (!(P > 90 || E::R() >= 1)) return false;
    const auto& m = E::Reads().tansuo;
    if (!m) return Missing("TanSuoModel");
    const int64_t now = E::Now();
    for (const auto& g : m->cells) {
        // Each of the ids 1 to 3 has its own P threshold, and other ids are never open. P at 400
        // opens 1 and 2 but not 3.
        const bool open = (g.id == 1 && P > 90) || (g.id == 2 && P > 399) || (g.id == 3 && P > 730);
        // A startTime of 0 marks an idle group, which counts only if open. A running group counts
        // once more than 43200000 ms, or 12 hours, have passed, whatever P is.
        if (g.startTime == 0 && open) return true;
        if (g.startTime != 0 && now - g.startTime > 43200000LL) return true;
    }
    return false;
}

bool RedPointTool::LaXiang() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LaXiang");
    if (!E::Gate(600)) return false;
    const auto& m = E::Reads().laxiang;
    if (!m) return Missing("LaXiangModel");
    const StaticDataPool* t = E::Tables();
    for (const auto& f : m->laxiangs) {
        const StaticLaXiangVo* row = t && t->staticLaXiangPool ? t->staticLaXiangPool->GetStaticDataVo(f.id) : nullptr;
        if (!row) continue;
        // The item is of use either to open the entry or to raise it while jie is below 15: an
        // open entry at jie 14 lights the dot, one at 15 does not.
        if (E::ItemNum(row->itemId) > 0 && (!f.open || f.jie < 15)) return true;
    }
    return false;
}

bool RedPointTool::LianZhi() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LianZhi");
    if (!E::Gate(35)) return false;
    const auto& m = E::Reads().lianzhi;
    if (!m) return Missing("LianZhiModel");
    // First reason: one of the places 1 to 4 holds an item and carries its tip.
    for (const auto& slot : m->cells)
        if (slot.id >= 1 && slot.id <= 4 && slot.itemId > 0 && slot.tip) return true;
    // Second reason: a stack of at least 10 for which GetLianZhiNonePos reports a position above
    // 0. Without a bag this check is skipped and only the places above count.
    if (PackageModel* bag = E::Bag())
        for (const auto& item : bag->GetItemByTypeint(2))
            if (item && item->num >= 10 && m->GetLianZhiNonePos(item->recordId) > 0) return true;
    return false;
}

bool RedPointTool::JiZi() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.JiZi");
    const auto& w = E::Reads().activeXueJing;
    const auto& m = E::Reads().jizi;
    if (!w || !m) return Missing("JiZiModel");
    const int64_t now = E::Now();
    // Everything below depends on this window, including the item count, so leftover items give no
    // dot once it has closed.
    if (!(w->jiziStartTime < now && now < w->jiziEndTime)) return false;
    if (E::ItemNum(4500005) > 100) return true;
    if (AnyTip(m->cells)) return true;
    // duihuanTip switches off only the exchange check that follows; the two reasons above have
    // already had their say.
    if (!m->duihuanTip) return false;
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticJiZiDuiHuanPool) return false;
    // The four counts are read once, before the rows, and their order must match daNum, touNum,
    // zhenNum and shuaiNum in the comparison below.
    const int64_t words[4] = {E::ItemNum(4500001), E::ItemNum(4500002), E::ItemNum(4500003), E::ItemNum(4500004)};
    for (const auto& row : t->staticJiZiDuiHuanPool->datapool) {
        bool spent = false;
        // jiziIds and jiziTimes are parallel lists. The size test guards against a shorter
        // jiziTimes, in which case the row counts as not spent. With limitTime 3, a recorded 3
        // rules the row out and a 2 does not.
        for (size_t k = 0; k < m->jiziIds.size(); ++k)
            if (m->jiziIds[k] == row.id && k < m->jiziTimes.size() && m->jiziTimes[k] >= row.limitTime) spent = true;
        if (spent) continue;
        if (words[0] >= row.daNum && words[1] >= row.touNum && words[2] >= row.zhenNum && words[3] >= row.shuaiNum)
            return true;
    }
    return false;
}

bool RedPointTool::Dati() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.Dati");
    const auto& m = E::Reads().daTi;
    if (!m) return Missing("DaTiModel");
    const int64_t now = E::Now();
    if (!(m->startTime < now && now < m->endTime)) return false;
    const StaticDataPool* t = E::Tables();
    // Without a static row the score rewards are skipped and the remaining tries alone decide.
    if (const StaticDaTiVo* row = t && t->staticDaTiPool ? t->staticDaTiPool->GetStaticDataVo() : nullptr) {
        // need[k] belongs to reward[k]. With jifen at 50, needs of 20, 40 and 60 and the first
        // reward taken, the second lights the dot.
        const int32_t need[5] = {row->jifen1, row->jifen2, row->jifen3, row->jifen4, row->jifen5};
        for (int k = 0; k < 5; ++k)
            if (!m->reward[k] && m->jifen >= need[k]) return true;
    }
    return m->canDaTiTimes > 0;
}

bool RedPointTool::ShenQi() {
    // The hook name differs from the one in ShenQi(templateId), so the two overloads can be told
    // apart by hooks.
    PATCH_HOOK_RETURN(bool, "RedPointTool.ShenQiAny");
    if (!(E::P() > 1000 || E::R() >= 1)) return false;
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticShenQiPool) return false;
    for (const auto& row : t->staticShenQiPool->datapool) {
        // Templates 1 to 3 are left out of the scan, though the per-template overload does not
        // exclude them itself.
        if (row.templateId >= 1 && row.templateId <= 3) continue;
        if (!E::OwnsTemplate(row.templateId)) continue;
        if (ShenQi(row.templateId)) return true;
    }
    return false;
}

bool RedPointTool::TianFu() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.TianFu");
    if (E::P() <= 3) return false;
    const auto& m = E::Reads().tianFu;
    if (!m) return Missing("TianFuModel");
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticTianFuPool || !t->staticTianFuLevelUpPool) return false;
    for (const auto& row : t->staticTianFuPool->datapool) {
        if (row.type == 5 || row.type == 6 || E::L() < row.openHeroLevel) continue;
        // An entry not learned yet is priced from level 0; one already learned is priced from its
        // current level.
        int32_t level = 0;
        // Level 4 is the last that can still rise; from 5 on the entry is skipped. For an
        // unlearned entry the CanOpenTianFu callback has to be set before it can be asked, and an
        // unset one counts as a refusal.
        if (const int32_t* had = m->GetSkillLevel(row.id)) {
            if (*had > 4) continue;
            level = *had;
        } else if (!m->CanOpenTianFu || !m->CanOpenTianFu(row.id)) {
            continue;
        }
        const StaticHeroTianFuLevelUpVo* cost = t->staticTianFuLevelUpPool->GetStaticDataVo(row.levelUpId, level);
        if (cost && m->hadTianFuDianShu >= cost->num) return true;
    }
    return false;
}

bool RedPointTool::XinYangShenXiang() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.XinYangShenXiang");
    // This local hides the file's alias R for HubReads within the function; E::R() is qualified
    // and still works.
    const int R = E::R();
    if (R < 12) return false;
    const auto& m = E::Reads().xinYang;
    if (!m) return Missing("XinYangShenXiangModel");
    // Once R has reached 12, an inactive model is itself a reason for the dot, and no costs are
    // looked at.
    if (!m->active) return true;
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticXinYangShenXiangPool) return false;
    // The next level of 12 is the ceiling for the others, so it is worked out before the loop.
    const int32_t next12 = m->GetLevel(12) + 1;
    for (int s = 12; s <= R && s <= 20; ++s) {
        const int32_t next = m->GetLevel(s) + 1;
        // Entry 12 is held back by L, the later ones by entry 12. With 12 at level 5, next12 is 6:
        // entry 13 at level 4 has next 5 and passes, at level 5 it has next 6 and is skipped.
        if (s == 12 ? !(next < E::L()) : !(next < next12)) continue;
        const StaticXinYangShenXiangVo* row = t->staticXinYangShenXiangPool->GetStaticDataVo(s, next);
        if (!row) continue;
        // The costs are alternatives: enough G, enough D, or enough of a single one of the listed
        // items will do, and amounts of different items are not added up.
        if (E::G() >= row->jinbi || E::D() >= row->zuanshi) return true;
        for (int32_t herb : {4000001, 4000002, 4000003, 4000004, 4000019})
            if (E::ItemNum(herb) >= row->caoyao) return true;
    }
    return false;
}

bool RedPointTool::LeYuan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.LeYuan");
    if (E::R() <= 10) return false;
    const auto& living = E::Reads().leYuanTemplates;
    if (!living) return Missing("LeYuanModel");
    HeroModel* heroes = E::Heroes();
    const StaticDataPool* t = E::Tables();
    if (!heroes || !t || !t->staticHeroPool) return false;
    for (const auto& h : heroes->GetNoShangZhenHero(true, true, 0)) {
        // A template already in the LeYuan list is passed over, so a second copy of the same hero
        // gives no dot.
        if (!h || E::Contains(*living, h->templateId)) continue;
        const StaticHeroVo* row = t->staticHeroPool->GetStaticDataVo(h->templateId);
        if (row && row->gender == 1 && row->color > 5) return true;
    }
    return false;
}

bool RedPointTool::ZhuZhanBuZhen() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuZhanBuZhen");
    HeroLineUps* lineUps = HeroLineUps::current;
    HeroModel* heroes = E::Heroes();
    if (!lineUps || !heroes) return false;
    for (int32_t p : lineUps->GetZhenRong(0)) {
        // A 0 in the line-up is an empty place.
        if (p == 0) continue;
        std::shared_ptr<HeroVo> h = heroes->GetHero(p);
        // The value 1 stands for the main role, so it falls back to GetMainRole when GetHero finds
        // nothing under that index.
        if (!h && p == 1) h = heroes->GetMainRole();
        if (h && ZhuZhanCell(h->templateId)) return true;
    }
    return false;
}

bool RedPointTool::ZhuZhanZhuCheng() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuZhanZhuCheng");
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticHeroPool) return false;
    // This walks the whole hero table, not the player's heroes. ZhuZhanCell itself rejects unowned
    // templates other than the main role's, and testing the color first keeps the number of calls
    // down.
    for (const auto& row : t->staticHeroPool->GetAllHero())
        if (row.color > 5 && ZhuZhanCell(row.templeteId)) return true;
    return false;
}

bool RedPointTool::JiaYuan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.JiaYuan");
    if (!(E::P() > 1450 || E::R() >= 1)) return false;
    const auto& m = E::Reads().jiaYuan;
    if (!m) return Missing("JiaYuanModel");
    const int64_t now = E::Now();
    // Only entries of buildType 1 count, and only after more than 12 hours in milliseconds.
    for (const auto& hb : m->hbList)
        if (hb.buildType == 1 && now - hb.startTime > 43200000LL) return true;
    // An end time of 0 and one already reached both light the dot; only an end time still ahead
    // keeps an entry quiet.
    for (int64_t end : m->ntEndTimes)
        if (end == 0 || now >= end) return true;
    if ((m->chongwuEndTime != 0 && now >= m->chongwuEndTime) || m->chongwuTime == 0) return true;
    for (const auto& log : m->logList) {
        // Only logs of type 4 younger than 86400000 ms, or 24 hours, can light the dot, so an
        // unread one stops counting after a day.
        if (log.logType != 4 || now - log.time >= 86400000LL) continue;
        bool read = false;
        // A log and its read mark are matched by time alone, so the time must be carried over
        // unchanged when a log is marked as read.
        for (const auto& r : m->readLogList) read = read || r.time == log.time;
        if (!read) return true;
    }
    return false;
}
