/*
 * Keeps the red-dot flags up to date by tying message ids to handlers in one table. Init
 * subscribes the handlers to the EventCenter and then runs Start, which goes through the whole
 * table to seed the flags; afterwards a message reruns only its own handler. Where needed, a
 * handler first refreshes the hub's reads through RedPointFeeds, then stores the answers of
 * RedPointTool predicates and last rebuilds the line-up aggregates. Some aggregates borrow a flag
 * already computed for the main role, so that flag has to be written first. Destroy clears flags
 * and reads but leaves the subscriptions in place.
 */
#include "hub/reddot/RedPointManager.h"

#include <iterator>
#include <memory>

#include "core/CallBack.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/reddot/RedPointUi.h"
#include "hub/reddot/RedPointFeeds.h"
#include "hub/reddot/RedPointTool.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

using M = RedPointManager;
using Handler = void (M::*)(const std::any&);
struct Registration {
    int id;
    Handler handler;
};

// The order is the order screens rely on: every id the hub shares with a screen is added here
// first, at the first end of the start-up data.
const Registration kRegistrations[] = {
    {1111, &M::OnLaoQu}, {1008, &M::OnFuBen}, {1106, &M::OnYuanZheng}, {1107, &M::OnYanZhengBuZhen},
    {1073, &M::OnTuJian}, {1091, &M::OnTanSuo}, {1050, &M::OnEmail}, {1033, &M::OnEveryTask},
    {1082, &M::OnActive15}, {1083, &M::OnActive7}, {1035, &M::OnChouJiang}, {1012, &M::OnJJCData},
    {1079, &M::OnFuBenHuoDong}, {1088, &M::OnTeShuFuBen}, {1080, &M::OnWuJin}, {1054, &M::OnChongZhi},
    {1022, &M::OnBossData}, {1023, &M::OnBossMeInfo}, {1089, &M::OnBossHuoDongData},
    {1090, &M::OnBossHuoDongMeInfo}, {1092, &M::OnLaXiang}, {1093, &M::OnLaXiangFuBen}, {1003, &M::OnPackage},
    {1094, &M::OnDaTi}, {1095, &M::OnShenQi}, {1103, &M::OnMainShenQi}, {1096, &M::OnShenQiTask},
    {1025, &M::OnRoleHeroInfo}, {1108, &M::OnJueXing}, {1075, &M::OnLianZhi}, {10000041, &M::OnLianZhi},
    {1100, &M::OnXueZhan}, {1102, &M::OnXueZhanEmail}, {1101, &M::OnXueZhanBiWu}, {1026, &M::OnFriendInfo},
    {1109, &M::OnXinShouJingYan}, {1077, &M::OnTianFu}, {1001, &M::OnRoleInfo}, {1047, &M::OnBuZhen},
    {1113, &M::OnZhuZhan}, {287, &M::OnZhuZhanTask}, {1067, &M::OnGroupEveryTask}, {1068, &M::OnGroupInfo},
    {1116, &M::OnJiaYuan}, {1121, &M::OnZhenYingZhan}, {1120, &M::OnZhenYingZhan}, {1052, &M::OnZhenYingZhan},
    {1119, &M::OnZhenYingZhanEmail}, {1123, &M::OnZhenYingZhanTask}, {1126, &M::OnMoNiZhan}, {1128, &M::OnJiZi},
    {1129, &M::OnBossHuoDongData2}, {1130, &M::OnBossHuoDongMeInfo2}, {1134, &M::OnWeiMianZhanData},
    {1132, &M::OnWeiMianZhanEmail}, {1133, &M::OnWeiMianZhanBiWu}, {1007, &M::OnEquip}, {1127, &M::OnZhuanSheng6},
    {1141, &M::OnZhanChang}, {1143, &M::OnKuangYeZhanChang}, {1086, &M::OnChengHao}, {1146, &M::OnLeYuan},
    {2004, &M::OnFeiJi}, {1147, &M::OnXinYangShenXiang},
};
// Counts rows, not distinct handlers: OnZhenYingZhan has three rows (1121, 1120, 1052), so Start
// runs it three times. The header states the count as well, so a new row means changing both.
static_assert(std::size(kRegistrations) == 64);

// The static array outlives the call, so RegisteredIds can hand out the pointer and callers must
// not free it; refilling writes the same values again.
const int* Ids() {
    static int ids[std::size(kRegistrations)];
    for (size_t i = 0; i < std::size(kRegistrations); ++i) ids[i] = kRegistrations[i].id;
    return ids;
}

// Null when there is no hero model or it has no main role, so the handlers test the result before
// they dereference it.
std::shared_ptr<HeroVo> MainRole() {
    HeroModel* heroes = RedPointUi::Heroes();
    return heroes ? heroes->GetMainRole() : nullptr;
}

// The line-up heroes in place order: (is the main role's place, hero), empty and unknown places
// left out.
template <class F>
void WalkLineUp(F&& visit) {
    HeroLineUps* lineUps = HeroLineUps::current;
    HeroModel* heroes = RedPointUi::Heroes();
    if (!lineUps || !heroes) return;
    // Entries of 0 or less are empty places, 1 is the main role and larger numbers are hero ids.
    // For {7, 0, 1, 9} the visitor sees hero 7, the main role and hero 9, unless it returns false
    // earlier.
    for (int32_t entry : lineUps->GetZhenRong(0)) {
        if (entry <= 0) continue;
        std::shared_ptr<HeroVo> hero = entry == 1 ? heroes->GetMainRole() : heroes->GetHero(entry);
        // The main role is visited even when its pointer is null, so a visitor must settle the
        // main case before touching the hero.
        if (entry != 1 && !hero) continue;
        if (!visit(entry == 1, hero)) return;
    }
}

// Form 1: stop at the main role, which lends its own flag.
template <class P>
void StopAtMainRole(bool& flag, bool mainFlag, P&& predicate) {
    // Clearing first makes an empty line-up or an absent model end as false.
    flag = false;
    WalkLineUp([&](bool isMain, const std::shared_ptr<HeroVo>& hero) {
        if (isMain) {
            // The stored flag is copied, not recomputed, so callers must have refreshed it. Heroes
            // placed after the main role are not tested: for {7, 1, 9} the result is true if hero
            // 7 passes, and otherwise mainFlag.
            flag = mainFlag;
            return false;
        }
        if (predicate(*hero)) {
            flag = true;
            return false;
        }
        return true;
    });
}

} // namespace

// Listeners are bound to this address, so the object has to stay put; Destroy therefore overwrites
// it in place.
RedPointManager* RedPointManager::Instance() {
    static RedPointManager hub; // one for the whole run
    return &hub;
}

const int* RedPointManager::RegisteredIds(int& count) {
    count = int(std::size(kRegistrations));
    return Ids();
}

void RedPointManager::Init() {
    PATCH_HOOK("RedPointManager.Init");
    // The EventCenter must exist by the first call, because firstInit is cleared either way and
    // later calls go straight to Start.
    if (firstInit && EventCenter::instance) {
        for (const Registration& r : kRegistrations) {
            const Handler h = r.handler;
            EventCenter::instance->AddListener(r.id, CallBackFunctionWithObject(this, h));
        }
    }
    firstInit = false;
    Start();
}

void RedPointManager::Start() {
    // The handlers ignore their argument or pass it to another handler that does, so an empty
    // value is enough here.
    const std::any none;
    // Row order matters for borrowed flags: OnShenQi (1095) uses blMainShenQi before OnMainShenQi
    // (1103) has set it, and that later row rebuilds the aggregate with the fresh value.
    for (const Registration& r : kRegistrations) (this->*r.handler)(none);
}

void RedPointManager::Destroy() {
    // The assignment below sets firstInit back to true, and the next Init would then add all the
    // listeners again; restoring the saved value prevents that.
    const bool keep = firstInit;
    *this = RedPointManager();
    firstInit = keep;
    // What the hub reads of the others belongs to the player data as well.
    HubReads::Get() = HubReads();
}

void RedPointManager::OnLaoQu(Arg) { blLaoQu = RedPointTool::LaoQu(); }
void RedPointManager::OnFuBen(Arg) {
    // The feed comes first, since the dungeon predicates would otherwise answer from the previous
    // snapshot.
    RedPointFeeds::Dungeons();
    blTeShuFuBen = RedPointTool::TeShuFuBen();
    blFuBen = RedPointTool::FuBen();
    blQianDao = RedPointTool::QianDao();
    blXinShouJingYan = RedPointTool::XinShouJingYan();
}
void RedPointManager::OnYuanZheng(Arg) { blMiGong = RedPointTool::MiGong(); }
void RedPointManager::OnYanZhengBuZhen(Arg) { blMiGong = RedPointTool::MiGong(); }
void RedPointManager::OnTuJian(Arg) { blTuJian = RedPointTool::TuJian(); }
void RedPointManager::OnTanSuo(Arg) {
    blTuJian = RedPointTool::TuJian();
    blTanSuo = RedPointTool::TanSuo();
}
void RedPointManager::OnEmail(Arg) { blYouXiang = RedPointTool::YouXiang(); }
void RedPointManager::OnEveryTask(Arg) { blRenWu = RedPointTool::RenWu(); }
void RedPointManager::OnActive15(Arg) { blActive15 = RedPointTool::Active15(); }
void RedPointManager::OnActive7(Arg) { blActive7 = RedPointTool::Active7(); }
void RedPointManager::OnChouJiang(Arg) { blZhaoHuan = RedPointTool::ZhaoHuan(); }
void RedPointManager::OnJJCData(Arg) { blJJC = RedPointTool::JJC(); }
void RedPointManager::OnFuBenHuoDong(Arg) {
    RedPointFeeds::Dungeons();
    blFuBen = RedPointTool::FuBen();
}
void RedPointManager::OnTeShuFuBen(Arg) {
    RedPointFeeds::Dungeons();
    blTeShuFuBen = RedPointTool::TeShuFuBen();
}
void RedPointManager::OnWuJin(Arg) { blWuJin = RedPointTool::WuJin(); }
void RedPointManager::OnChongZhi(Arg) {
    blYueKa = RedPointTool::YueKa();
    blShouChong = RedPointTool::ShouChong();
    blLeiChong = RedPointTool::LeiChong();
    blQianDao = RedPointTool::QianDao();
}
void RedPointManager::OnBossData(Arg) {
    // One call refreshes the world boss and both event bosses, though only blBoss is recomputed;
    // the event flags wait for their own handlers.
    RedPointFeeds::Bosses();
    blBoss = RedPointTool::Boss();
}
void RedPointManager::OnBossMeInfo(Arg a) { OnBossData(a); }
void RedPointManager::OnBossHuoDongData(Arg) {
    RedPointFeeds::Bosses();
    blHuoDongBoss = RedPointTool::HuoDongBoss();
}
void RedPointManager::OnBossHuoDongMeInfo(Arg a) { OnBossHuoDongData(a); }
void RedPointManager::OnLaXiang(Arg) { blLaXiang = RedPointTool::LaXiang(); }
void RedPointManager::OnLaXiangFuBen(Arg) { blLaXiangFuBen = RedPointTool::LaXiangFuBen(); }
void RedPointManager::OnPackage(Arg) {
    blLaXiang = RedPointTool::LaXiang();
    blLianZhi = RedPointTool::LianZhi();
    blJiZi = RedPointTool::JiZi();
    std::shared_ptr<HeroVo> role = MainRole();
    // A missing main role gives false. This has to precede the aggregate update, which is handed
    // blMainDanYao as it stands.
    blMainDanYao = role && RedPointTool::DanYao(*role);
    UpdateHuoBanDanYaoPt();
}
void RedPointManager::OnDaTi(Arg) { blDati = RedPointTool::Dati(); }
void RedPointManager::OnShenQi(Arg) {
    blShenQi = RedPointTool::ShenQi();
    // Works with blMainShenQi as last stored; only OnMainShenQi and OnShenQiTask recompute it.
    UpdateHuoBanShenQiPt();
}
void RedPointManager::OnMainShenQi(Arg) {
    blMainShenQi = RedPointTool::ShenQi(RedPointUi::kMainRoleTemplate);
    UpdateHuoBanShenQiPt();
}
void RedPointManager::OnShenQiTask(Arg) {
    blShenQi = RedPointTool::ShenQi();
    blMainShenQi = RedPointTool::ShenQi(RedPointUi::kMainRoleTemplate);
    UpdateHuoBanShenQiPt();
}
void RedPointManager::OnRoleHeroInfo(Arg) {
    blShenQi = RedPointTool::ShenQi();
    blJueXing = RedPointTool::JueXing();
    blTuJian = RedPointTool::TuJian();
    blBuZhen = RedPointTool::BuZhen();
    blLeYuan = RedPointTool::LeYuan();
    // The four main-role flags are computed before the updates below, because four of those
    // updates borrow them. In the other order an aggregate could repeat the main role's previous
    // answer until another message rebuilt it.
    const std::shared_ptr<HeroVo> role = MainRole();
    blMainDanYao = role && RedPointTool::DanYao(*role);
    blMainRoleSkill = role && RedPointTool::MainRoleSkill(*role);
    blMainZhuangBeiStrength = role && RedPointTool::ZhuangBeiStrength(*role);
    blMainZhuangBeiUp = role && RedPointTool::ZhuangBeiUp(*role);
    UpdateHuoBanZhuangBeiStrengthPt();
    UpdateHuoBanZhuangBeiUpPt();
    UpdateHuoBanJiBanPt();
    UpdateHuoBanDanYaoPt();
    UpdateHuoBanShengXingShengJiePt();
    UpdateHuoBanSkillPt();
}
void RedPointManager::OnJueXing(Arg) { blJueXing = RedPointTool::JueXing(); }
void RedPointManager::OnLianZhi(Arg) { blLianZhi = RedPointTool::LianZhi(); }
void RedPointManager::OnXueZhan(Arg) { blXueZhan = RedPointTool::XueZhan(); }
void RedPointManager::OnXueZhanEmail(Arg) { blXueZhanEmail = RedPointTool::XueZhanEmail(); }
void RedPointManager::OnXueZhanBiWu(Arg) { blXueZhanBiWu = RedPointTool::XueZhanBiWu(); }
void RedPointManager::OnFriendInfo(Arg) { blFriend = RedPointTool::Friend(); }
void RedPointManager::OnXinShouJingYan(Arg) { blXinShouJingYan = RedPointTool::XinShouJingYan(); }
void RedPointManager::OnTianFu(Arg) { blTianFu = RedPointTool::TianFu(); }
void RedPointManager::OnRoleInfo(Arg) {
    blTianFu = RedPointTool::TianFu();
    blZhuanSheng = RedPointTool::ZhuanSheng();
    blXinYangShenXiang = RedPointTool::XinYangShenXiang();
    UpdateHuoBanJiBanPt();
}
void RedPointManager::OnBuZhen(Arg) {
    blBuZhen = RedPointTool::BuZhen();
    // OnZhuZhan recomputes this flag too, so a change to how it is derived belongs in both
    // handlers.
    blZhuZhanBuZhen = RedPointTool::ZhuZhanBuZhen();
}
void RedPointManager::OnZhuZhan(Arg) {
    blZhuZhanZhuCheng = RedPointTool::ZhuZhanZhuCheng();
    blZhuZhanBuZhen = RedPointTool::ZhuZhanBuZhen();
}
void RedPointManager::OnZhuZhanTask(Arg a) { OnZhuZhan(a); }
void RedPointManager::OnGroupEveryTask(Arg) {
    blZuDuiZhanTask = RedPointTool::ZuDuiZhanTask();
    blZuDuiZhanInfo = RedPointTool::ZuDuiZhanInfo();
    blZuDuiZhan = RedPointTool::ZuDuiZhan();
}
void RedPointManager::OnGroupInfo(Arg) { blZuDuiZhanRequest = RedPointTool::ZuDuiZhanRequest(); }
void RedPointManager::OnJiaYuan(Arg) { blJiaYuan = RedPointTool::JiaYuan(); }
void RedPointManager::OnZhenYingZhan(Arg) { blZhenYingZhan = RedPointTool::ZhenYingZhan(); }
void RedPointManager::OnZhenYingZhanEmail(Arg) { blZhenYingZhanEmail = RedPointTool::ZhenYingZhanEmail(); }
void RedPointManager::OnZhenYingZhanTask(Arg) { blZhenYingZhanTask = RedPointTool::ZhenYingZhanTask(); }
void RedPointManager::OnMoNiZhan(Arg) { blMoNiZhan = RedPointTool::MoNiZhan(); }
void RedPointManager::OnJiZi(Arg) { blJiZi = RedPointTool::JiZi(); }
void RedPointManager::OnBossHuoDongData2(Arg) {
    RedPointFeeds::Bosses();
    blShuangMianHuoDongBoss = RedPointTool::ShuangMianHuoDongBoss();
}
void RedPointManager::OnBossHuoDongMeInfo2(Arg a) { OnBossHuoDongData2(a); }
void RedPointManager::OnWeiMianZhanData(Arg) {
    blWeiMianZhan = RedPointTool::WeiMianZhan();
    blWeiMianZhanEmail = RedPointTool::WeiMianZhanEmail();
    // Two predicates share one flag, and the second runs only when the first is false. No other
    // handler sets this flag, whereas blWeiMianZhanEmail and blWeiMianZhanXuanBa are also
    // refreshed by their own messages.
    blWeiMianZhanJueZhan = RedPointTool::WeiMianZhanJueZhan() || RedPointTool::WeiMianZhanTiaoZhengCiShu();
    blWeiMianZhanXuanBa = RedPointTool::WeiMianZhanXuanBa();
}
void RedPointManager::OnWeiMianZhanEmail(Arg) { blWeiMianZhanEmail = RedPointTool::WeiMianZhanEmail(); }
void RedPointManager::OnWeiMianZhanBiWu(Arg) { blWeiMianZhanXuanBa = RedPointTool::WeiMianZhanXuanBa(); }
void RedPointManager::OnEquip(Arg) {
    const std::shared_ptr<HeroVo> role = MainRole();
    blMainZhuangBeiUp = role && RedPointTool::ZhuangBeiUp(*role);
    UpdateHuoBanZhuangBeiUpPt();
}
void RedPointManager::OnZhuanSheng6(Arg) {
    // SkillZhuanJing is asked hero by hero in the update, so the copied progress has to be fresh
    // before the walk starts.
    RedPointFeeds::ZhuanJing();
    UpdateHuoBanZhuanSheng6Pt();
}
void RedPointManager::OnZhanChang(Arg) { blZhanChang = RedPointTool::ZhanChang(); }
void RedPointManager::OnKuangYeZhanChang(Arg) { blKuangYeZhanChang = RedPointTool::KuangYeZhanChang(); }
void RedPointManager::OnChengHao(Arg) { blKuangYeZhanChang = RedPointTool::KuangYeZhanChang(); }
void RedPointManager::OnLeYuan(Arg) { blLeYuan = RedPointTool::LeYuan(); }
void RedPointManager::OnFeiJi(Arg) { blFeiJi = RedPointTool::FeiJi(); }
void RedPointManager::OnXinYangShenXiang(Arg) { blXinYangShenXiang = RedPointTool::XinYangShenXiang(); }

void RedPointManager::UpdateHuoBanZhuangBeiUpPt() {
    StopAtMainRole(blHeroZhuangBeiUp, blMainZhuangBeiUp, [](const HeroVo& h) { return RedPointTool::ZhuangBeiUp(h); });
}
void RedPointManager::UpdateHuoBanDanYaoPt() {
    StopAtMainRole(blHeroDanYao, blMainDanYao, [](const HeroVo& h) { return RedPointTool::DanYao(h); });
}
void RedPointManager::UpdateHuoBanZhuangBeiStrengthPt() {
    StopAtMainRole(blHeroZhuangBeiStrength, blMainZhuangBeiStrength,
                   [](const HeroVo& h) { return RedPointTool::ZhuangBeiStrength(h); });
}
void RedPointManager::UpdateHuoBanSkillPt() {
    // Other heroes are judged by SkillLevelUp, while the main role's borrowed flag comes from
    // MainRoleSkill.
    StopAtMainRole(blHeroSkill, blMainRoleSkill, [](const HeroVo& h) { return RedPointTool::SkillLevelUp(h); });
}
void RedPointManager::UpdateHuoBanShenQiPt() {
    blHeroShenQi = false;
    WalkLineUp([&](bool isMain, const std::shared_ptr<HeroVo>& hero) {
        if (isMain) {
            // Plain assignment loses nothing, as a hit before the main role would have ended the
            // walk. Unlike in StopAtMainRole the walk goes on: for {7, 1, 9} with hero 7 and the
            // main role both false, hero 9 can still set the flag.
            blHeroShenQi = blMainShenQi;
            return true;
        }
        if (RedPointTool::ShenQi(hero->templateId)) {
            blHeroShenQi = true;
            return false;
        }
        return true;
    });
}
void RedPointManager::UpdateHuoBanJiBanPt() {
    blHeroJiBan = false;
    const StaticDataPool* t = RedPointUi::Tables();
    WalkLineUp([&](bool isMain, const std::shared_ptr<HeroVo>& hero) {
        if (isMain) return true;
        // Without tables or a row for the template the hero is passed over and the walk continues.
        const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero->templateId) : nullptr;
        if (row && RedPointTool::JiBan(*row, *hero)) {
            blHeroJiBan = true;
            return false;
        }
        return true;
    });
}
void RedPointManager::UpdateHuoBanShengXingShengJiePt() {
    blHeroShengXing = blHeroShengJie = false;
    WalkLineUp([&](bool isMain, const std::shared_ptr<HeroVo>& hero) {
        if (isMain) return true;
        const std::array<bool, 2> both = RedPointTool::ShengXingShengJie(*hero);
        // Hits add up across heroes, so the two flags may come from different ones: {true, false}
        // followed by {false, true} sets both.
        blHeroShengXing = blHeroShengXing || both[0];
        blHeroShengJie = blHeroShengJie || both[1];
        // One hit is not enough to stop, since a later hero may still set the other flag.
        return !(blHeroShengXing && blHeroShengJie);
    });
}
void RedPointManager::UpdateHuoBanZhuanSheng6Pt() {
    blHeroZhuanSheng6 = false;
    // Below 6 the flag stays cleared and no hero is tested; exactly 6 goes on to the walk.
    if (RedPointUi::R() < 6) return;
    WalkLineUp([&](bool isMain, const std::shared_ptr<HeroVo>& hero) {
        if (isMain) return true;
        if (RedPointTool::SkillZhuanJing(*hero)) {
            blHeroZhuanSheng6 = true;
            return false;
        }
        return true;
    });
}
