/*
 * Turns live model data into small snapshot objects that HubReads holds by shared pointer. Each
 * one is built new and then swapped in, so code still holding the old pointer keeps a consistent
 * older snapshot. Nothing here computes a flag: RedPointManager's handlers, and the hero screen's
 * hook for ZhuanJing, call these methods first and ask the predicate afterwards.
 */
#include "hub/reddot/RedPointFeeds.h"

#include <memory>

#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/DataPool.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "hub/HubReads.h"

namespace {

using R = HubReads;

void CopyMe(const BossMeInfo& me, R::Boss& out) {
    out.canAttackTime = me.canAttackTime;
    out.todayAttackTimes = me.todayAttackTimes;
    out.todayReward = me.todayReward;
}

// Serves both boss events, which must convert to BossMeInfo and carry startTime, endTime and
// nowHp; bossAttackTime keeps its default, because only the world boss fills it.
template <class Event>
std::shared_ptr<R::Boss> EventBoss(const Event& m) {
    auto out = std::make_shared<R::Boss>();
    CopyMe(m, *out);
    out->startTime = m.startTime;
    out->endTime = m.endTime;
    out->nowHp = m.nowHp;
    return out;
}

} // namespace

void RedPointFeeds::Dungeons() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    R& reads = R::Get();
    if (const FubenHuoDongModel* m = pool->fubenHuoDongModel.get()) {
        auto out = std::make_shared<R::HuoDongFuBen>();
        out->todayTime = m->GetTodayTime();
        out->todayLevel = m->GetTodayLevel();
        reads.huoDongFuBen = out;
    }
    if (const FubenTeShuModel* m = pool->fubenTeShuModel.get())
        reads.teShuTodayTime = std::make_shared<int32_t>(m->getTodayTime());
}

void RedPointFeeds::Bosses() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    R& reads = R::Get();
    if (const BossModel* m = pool->bossModel.get()) {
        auto out = std::make_shared<R::Boss>();
        CopyMe(*m, *out);
        out->bossAttackTime = m->bossAttackTime;
        out->nowHp = m->nowHp;
        reads.boss = out;
    }
    if (const BossHuoDongModel* m = pool->bossHuoDongModel.get()) reads.huoDongBoss = EventBoss(*m);
    if (const ShuangMianBossHuoDongModel* m = pool->shuangMianBossHuoDongModel.get())
        reads.shuangMianBoss = EventBoss(*m);
}

void RedPointFeeds::ZhuanJing() {
    const DataPool* pool = DataPool::instance;
    const SkillZhuanJingModel* m = pool ? pool->skillZhuanJingModel.get() : nullptr;
    if (!m) return;
    auto out = std::make_shared<R::Progress>();
    out->id = m->heroId;
    out->heros = m->heros;
    // Each task is reduced to its id and num; the third member is a constant false, not a value
    // taken from the model.
    for (const Active7Vo& t : m->tasks) out->tasks.push_back({t.id, t.num, false});
    R::Get().zhuanJing = out;
}
