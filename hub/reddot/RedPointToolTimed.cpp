/*
 * Decides whether the red dots of the time-limited modes light, from the models held by HubReads,
 * the role data, the config tables and the server clock. A predicate typically tests its progress
 * gate, reports an absent model through Missing, and then checks time windows and unclaimed
 * rewards. ZhenYingZhan and WeiMianZhan also light when certain narrower predicates of their mode
 * do. Some dots go out once a marker exists in localStorage; the markers are only read here, so
 * whoever shows the screen has to store them under the same key.
 */
#include "hub/reddot/RedPointTool.h"

#include <string>

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/localStorage.h"
#include "hub/reddot/RedPointUi.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"

using E = RedPointUi;
using R = HubReads;

namespace {

bool Unclaimed(const R::MailBox& box) {
    for (const auto& m : box)
        if (!m.reward.empty() && !m.getReward) return true;
    return false;
}

// Both ends are excluded: for a window of 10 to 20, times 11 to 19 are inside. Equal ends, such as
// the 0 and 0 of an unavailable schedule, contain no time at all.
bool Inside(int64_t a, int64_t now, int64_t b) { return a < now && now < b; }

// Some finals bout is inside its bets window and carries no stake.
template <class BiWu>
bool OpenBet(const std::vector<BiWu>& bouts, int64_t (*yaZhu)(int32_t, int32_t), int64_t now) {
    if (!yaZhu) return false;
    for (const auto& b : bouts)
        if (Inside(yaZhu(b.rank, 1), now, yaZhu(b.rank, 2)) && b.ya1 == 0 && b.ya2 == 0) return true;
    return false;
}

} // namespace

int64_t RedPointTool::XueZhanTargetTime(int32_t round, int32_t type) {
    const auto& m = E::Reads().xueZhan;
    // The comma expression reports the gap and then returns 0. Callers rely on that 0: XueZhan
    // sees a start that has already passed, and XueZhanBiWu sees an empty window, so neither
    // lights.
    if (!m || !m->GetTargetTime) return Missing("XueZhanYaZhuPanel.getTargetTime"), 0;
    return m->GetTargetTime(round, type);
}

bool RedPointTool::XueZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.XueZhan");
    if (!E::Gate(400)) return false;
    const auto& m = E::Reads().xueZhan;
    if (!m) return Missing("XueZhanModel");
    const R::XueZhan& x = *m;
    // Attack dots end when betting on the round of 32 opens.
    if (!(E::Now() < XueZhanTargetTime(32, 1))) return false;
    // With 7 attacks the first test lights the dot whatever the reward state; with 10 it stays lit
    // only while todayReward is unset.
    return x.todayAttackTimes < 10 || (!x.todayReward && x.todayAttackTimes > 4);
}

bool RedPointTool::XueZhanEmail() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.XueZhanEmail");
    if (!E::Gate(400)) return false;
    const auto& box = E::Reads().xueZhanEmail;
    return box ? Unclaimed(*box) : Missing("XueZhanEmailModel");
}

bool RedPointTool::XueZhanBiWu() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.XueZhanBiWu");
    if (!E::Gate(400)) return false;
    const auto& m = E::Reads().xueZhan;
    if (!m) return Missing("XueZhanModel");
    int round = 0;
    std::vector<R::XueZhan::BiWu> bouts;
    // The smallest round with data is the current one, so the order of these tests matters: the
    // lists of earlier rounds may still be filled. A biwu2 with index 0 counts as no final.
    if (m->biwu2 && m->biwu2->index != 0) round = 2, bouts = {*m->biwu2};
    else if (!m->biwu4.empty()) round = 4, bouts = m->biwu4;
    else if (!m->biwu8.empty()) round = 8, bouts = m->biwu8;
    else if (!m->biwu16.empty()) round = 16, bouts = m->biwu16;
    else if (!m->biwu32.empty()) round = 32, bouts = m->biwu32;
    if (round == 0) return false;
    // One stake anywhere in the current round puts the dot out, unlike OpenBet, which looks at
    // each bout separately.
    for (const auto& b : bouts)
        if (b.ya1 + b.ya2 != 0) return false;
    return Inside(XueZhanTargetTime(round, 1), E::Now(), XueZhanTargetTime(round, 2));
}

bool RedPointTool::ZuDuiZhanTask() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZuDuiZhanTask");
    if (!E::Gate(1100)) return false;
    const auto& m = E::Reads().zuDui;
    if (!m) return Missing("ZuDuiModel");
    if (m->squadId == -1) return false;
    for (const auto& t : m->cells) {
        // A 0 among workHeros marks a free place and lights the dot at once, whatever the cell's
        // end time.
        if (E::Contains(t.workHeros, 0)) return true;
        if (!t.reward && t.endTime < E::Now()) return true;
    }
    return false;
}

bool RedPointTool::ZuDuiZhanInfo() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZuDuiZhanInfo");
    if (!E::Gate(1100)) return false;
    const auto& m = E::Reads().zuDui;
    if (!m) return Missing("ZuDuiModel");
    // Without a squad (-1), the dot waits a full day, 86400000 ms, after outGroupTime. If that was
    // 1000, the first lit millisecond is 86401001.
    return m->squadId == -1 && m->outGroupTime + 86400000LL < E::Now();
}

bool RedPointTool::ZuDuiZhanRequest() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZuDuiZhanRequest");
    if (!E::Gate(1100)) return false;
    const auto& m = E::Reads().zuDui;
    if (!m) return Missing("ZuDuiModel");
    DataPool* pool = E::Pool();
    // Only the leader is told about join requests, and the leader is recognised by role name, not
    // by id.
    return m->squadId != -1 && m->requests > 0 && pool && pool->roleVo.roleName == m->leaderName;
}

bool RedPointTool::ZuDuiZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZuDuiZhan");
    if (!E::Gate(1100)) return false;
    const auto& m = E::Reads().zuDui;
    if (!m) return Missing("ZuDuiModel");
    // Checks the maps below mapId for one without a hero; a list that is too short reads as 0.
    // With mapId 3 and mapHeros {7}, map 1 is filled but map 2 is not, so the dot lights. With
    // mapId 1 there is nothing to check.
    for (int map = 1; map <= m->mapId - 1; ++map) {
        const int32_t hero = map - 1 < int(m->mapHeros.size()) ? m->mapHeros[map - 1] : 0;
        if (hero == 0) return true;
    }
    return false;
}

bool RedPointTool::ZhenYingZhanTask() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhenYingZhanTask");
    if (E::L() < 101 || E::R() >= 1) return false;
    const auto& m = E::Reads().zhenYing;
    if (!m) return Missing("ZhenYingModel");
    if (!Inside(m->startTime, E::Now(), m->endTime)) return false;
    const StaticDataPool* tables = E::Tables();
    for (const auto& t : m->taskList) {
        const StaticZhenYingZhanTaskVo* row =
            tables && tables->staticZhenYingZhanTaskPool ? tables->staticZhenYingZhanTaskPool->GetStaticDataVo(t.id) : nullptr;
        // A task whose id has no table row is skipped, since its target is unknown.
        if (row && t.num >= row->targetNum && !t.hadGetReward) return true;
    }
    return false;
}

bool RedPointTool::ZhenYingZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhenYingZhan");
    if (!(E::L() > 60 || E::R() >= 1)) return false;
    const auto& m = E::Reads().zhenYing;
    if (!m) return Missing("ZhenYingModel");
    const int64_t now = E::Now();
    if (!Inside(m->startTime, now, m->endTime)) return false;
    if (ZhenYingZhanTask()) return true;
    // From here the event day picks the reason: day 1 sign-up, days 2 to 4 choosing a road, days 5
    // to 8 betting, day 9 the shop. Reasons for the same day add up, so a failed test falls
    // through to the next.
    const int day = m->day;
    if (day == 1 && !m->baoming) return true;
    if (day >= 2 && day <= 4 && m->baoming && m->road == 0) return true;
    if ((day >= 2 && day <= 4) || (day >= 6 && day <= 8))
        if (E::NowDate().Hour() == 20) return true;
    if (day >= 5 && day <= 8 && OpenBet(m->biwuList, m->GetYaZhuTime, now)) return true;
    if (day == 9) {
        const auto& shop = E::Reads().shopData;
        const StaticDataPool* t = E::Tables();
        DataPool* pool = E::Pool();
        if (!shop) return Missing("ShopDataVo");
        if (!t || !t->staticShopPool || !pool) return false;
        for (const auto* list : {&shop->zyShop, &shop->zyYouXianShop})
            for (int32_t id : *list) {
                const StaticShopVo* row = t->staticShopPool->GetStaticDataVo(id);
                // An item counts when at least one purchase is left and the role can pay for it.
                // With maxNum 5 and 4 bought, one is left, so a zhengying balance equal to
                // costValue is enough.
                if (row && row->maxNum - shop->HadBuyNum(row->recordId) >= 1 && pool->roleVo.zhengying >= row->costValue)
                    return true;
            }
    }
    return false;
}

bool RedPointTool::ZhenYingZhanEmail() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhenYingZhanEmail");
    const auto& m = E::Reads().zhenYing;
    return m ? Unclaimed(m->email) : Missing("ZhenYingModel");
}

bool RedPointTool::MoNiZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.MoNiZhan");
    const auto& m = E::Reads().moNiZhan;
    if (!m) return Missing("MoNiZhanModel");
    if (m->week < 2 || m->week > 4) return false;
    if (m->battleTime < 3) return true;
    // Reward ids equal the win counts that earn them. With 4 wins and rewardIds {1}, the reward
    // for 3 is still open and lights the dot; 5 is not reached yet.
    for (int n : {1, 3, 5})
        if (m->yazhuWinNum >= n && !E::Contains(m->rewardIds, n)) return true;
    return false;
}

bool RedPointTool::ShuangMianHuoDongBoss() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ShuangMianHuoDongBoss");
    const auto& m = E::Reads().shuangMianBoss;
    if (!m) return Missing("ShuangMianBossHuoDongModel");
    if (!Inside(m->startTime, E::Now(), m->endTime) || m->nowHp <= 0) return false;
    // Lights for a remaining attack, or from the third attack of the day while its reward is
    // unclaimed.
    return m->canAttackTime > 0 || (!m->todayReward && m->todayAttackTimes > 2);
}

bool RedPointTool::WeiMianZhanEmail() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WeiMianZhanEmail");
    if (!E::Gate(599)) return false;
    const auto& m = E::Reads().weiMian;
    return m ? Unclaimed(m->email) : Missing("WeiMianZhanModel");
}

bool RedPointTool::WeiMianZhanXuanBa() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WeiMianZhanXuanBa");
    const auto& m = E::Reads().weiMian;
    if (!m) return Missing("WeiMianZhanModel");
    if (!E::Gate(599) || !m->baoming) return false;
    // startTime1 and endTime1 are offsets from day1Time, not clock times.
    if (!Inside(m->day1Time + m->startTime1, E::Now(), m->day1Time + m->endTime1)) return false;
    if (m->battleTime > 0 && E::Contains(m->jifens, 0)) return true;
    // Reward n opens once battleTime has dropped below 21 - n. At 18, rewards 1 and 2 can light
    // the dot, while 3 needs 17 or less.
    return (!E::Contains(m->rewards, 1) && m->battleTime < 20) || (!E::Contains(m->rewards, 2) && m->battleTime < 19) ||
           (!E::Contains(m->rewards, 3) && m->battleTime < 18);
}

bool RedPointTool::WeiMianZhanJueZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WeiMianZhanJueZhan");
    if (!E::Gate(599)) return false;
    const auto& m = E::Reads().weiMian;
    if (!m) return Missing("WeiMianZhanModel");
    const int64_t now = E::Now();
    if (OpenBet(m->biwuList, m->GetYaZhuTime, now)) return true;
    // Rounds 2 to 7 use startTimes[0] to startTimes[5], each window lasting six times
    // juezhanDuration. With a start of 1000 and a duration of 10, times 1001 to 1059 are inside.
    for (int n = 2; n <= 7; ++n) {
        const int64_t start = m->day1Time + m->startTimes[n - 2];
        if (!Inside(start, now, start + 6 * m->juezhanDuration)) continue;
        // The key holds account, round and index, so a marker silences the dot for that one round
        // only. The first window that contains the time decides; later ones are not looked at.
        const std::string key = E::LoginPrefix() + "weimianzhan" + std::to_string(n) + "JueZhan" + std::to_string(m->index);
        return localStorage::getItem(key).empty();
    }
    return false;
}

bool RedPointTool::WeiMianZhanTiaoZhengCiShu() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WeiMianZhanTiaoZhengCiShu");
    const auto& m = E::Reads().weiMian;
    if (!m) return Missing("WeiMianZhanModel");
    const int64_t now = E::Now();
    if (now < m->day1Time + m->endTime1) return false;
    // A stored value under zhenRongKey puts the dot out; with an empty key this check is skipped.
    if (!m->zhenRongKey.empty() && !localStorage::getItem(m->zhenRongKey).empty()) return false;
    DataPool* pool = E::Pool();
    if (!pool) return false;
    for (const auto& b : m->biwuList) {
        if (b.roleId1 != pool->roleVo.roleId && b.roleId2 != pool->roleVo.roleId) continue;
        // The player's first bout in the list settles the answer: nothing adjusted yet, and
        // betting on that rank not open.
        return m->tiaozhengcishu == 0 && m->GetYaZhuTime && now < m->GetYaZhuTime(b.rank, 1);
    }
    return false;
}

bool RedPointTool::WeiMianZhan() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.WeiMianZhan");
    if (!E::Gate(599)) return false;
    const auto& m = E::Reads().weiMian;
    if (!m) return Missing("WeiMianZhanModel");
    // The sign-up reason ends where the window of WeiMianZhanXuanBa begins.
    if (Inside(m->baomingStartTime, E::Now(), m->day1Time + m->startTime1) && (E::L() > 59 || E::R() >= 1) && !m->baoming)
        return true;
    if (WeiMianZhanXuanBa() || WeiMianZhanJueZhan()) return true;
    return WeiMianZhanEmail();
}

bool RedPointTool::ZhanChang() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhanChang");
    if (!E::Gate(1600)) return false;
    const auto& m = E::Reads().zhanChang;
    if (!m) return Missing("ZhanChangModel");
    const int dow = E::NowDate().dayOfWeek();
    if ((dow == 6 || dow == 7) && (m->challengeTime > 0 || m->nowState != 0)) return true;
    // On other days, or with no challenge to play, unspent chuanqibi lights the dot until the shop
    // tip marker is stored for this account.
    return m->chuanqibi > 0 && localStorage::getItem(E::LoginPrefix() + "ZhanChangShopTip").empty();
}

bool RedPointTool::KuangYeZhanChang() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.KuangYeZhanChang");
    const auto& m = E::Reads().kuangYe;
    if (!m) return Missing("KuangYeZhanChangModel");
    if (!Inside(m->startTime, E::Now(), m->endTime)) return false;
    if (m->challengeTime <= 2) return true;
    if (m->challengeTime == 3 && m->nowState != 0) return true;
    for (int box : {1, 2, 3})
        if (!E::Contains(m->rewards, box)) return true;
    const auto& titles = E::Reads().chIds;
    // Owning the title ends the reminder. If the title list is absent, ownership is not tested and
    // 12 wins are enough to light it.
    if (titles && E::Contains(*titles, m->chenghaoId)) return false;
    return m->totalWin12Time > 11;
}
