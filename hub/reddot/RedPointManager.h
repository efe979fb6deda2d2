#pragma once
#include <nlohmann/json_fwd.hpp>

#include <any>

// The red-dot hub: one flag per feature that has something to do. Each flag is the answer of one
// RedPointTool predicate, recomputed when a server message that can change it has been applied.
// The listeners are added at the first end of the start-up data, before any screen of the main
// scene exists, so a screen listening on the same id reads the fresh flag in its own listener.
class RedPointManager {
public:
    static RedPointManager* Instance();

    bool firstInit = true;
    bool blLaoQu = false, blMiGong = false, blTuJian = false, blYouXiang = false, blRenWu = false;
    bool blQianDao = false, blActive15 = false, blActive7 = false, blZhaoHuan = false, blJJC = false;
    bool blFuBen = false, blTeShuFuBen = false, blWuJin = false, blYueKa = false, blShouChong = false;
    bool blBoss = false, blHuoDongBoss = false, blLeiChong = false, blLaXiang = false, blLaXiangFuBen = false;
    bool blDati = false, blTanSuo = false, blShenQi = false, blJueXing = false, blLianZhi = false;
    bool blXueZhan = false, blXueZhanEmail = false, blXueZhanBiWu = false, blFriend = false;
    bool blXinShouJingYan = false, blTianFu = false, blBuZhen = false, blZhuZhanZhuCheng = false;
    bool blZhuZhanBuZhen = false, blZuDuiZhan = false, blZuDuiZhanInfo = false, blZuDuiZhanTask = false;
    bool blZuDuiZhanRequest = false, blJiaYuan = false, blZhenYingZhanTask = false, blZhenYingZhan = false;
    bool blZhenYingZhanEmail = false, blMoNiZhan = false, blJiZi = false, blShuangMianHuoDongBoss = false;
    bool blWeiMianZhan = false, blWeiMianZhanXuanBa = false, blWeiMianZhanJueZhan = false;
    bool blWeiMianZhanEmail = false, blMainRoleSkill = false, blHeroSkill = false;
    bool blHeroZhuangBeiStrength = false, blHeroZhuangBeiUp = false, blHeroJiBan = false, blHeroDanYao = false;
    bool blHeroShengXing = false, blHeroShengJie = false, blHeroShenQi = false, blHeroZhuanSheng6 = false;
    bool blZhuanSheng = false, blMainShenQi = false, blMainDanYao = false, blMainZhuangBeiUp = false;
    bool blMainZhuangBeiStrength = false, blZhanChang = false, blKuangYeZhanChang = false, blLeYuan = false;
    bool blFeiJi = false, blXinYangShenXiang = false;

    // At every end of the start-up data: the listeners on the first call only, then Start.
    void Init();
    // Every handler once per registration, in registration order.
    void Start();
    // A reset of the player data: every flag false, so a second account never sees the first
    // account's dots. The listeners stay.
    void Destroy();
    // The ids listened on, in registration order (64 entries).
    static const int* RegisteredIds(int& count);

    using Arg = const std::any&;
    void OnLaoQu(Arg), OnFuBen(Arg), OnYuanZheng(Arg), OnYanZhengBuZhen(Arg), OnTuJian(Arg), OnTanSuo(Arg);
    void OnEmail(Arg), OnEveryTask(Arg), OnActive15(Arg), OnActive7(Arg), OnChouJiang(Arg), OnJJCData(Arg);
    void OnFuBenHuoDong(Arg), OnTeShuFuBen(Arg), OnWuJin(Arg), OnChongZhi(Arg), OnBossData(Arg);
    void OnBossMeInfo(Arg), OnBossHuoDongData(Arg), OnBossHuoDongMeInfo(Arg), OnLaXiang(Arg);
    void OnLaXiangFuBen(Arg), OnPackage(Arg), OnDaTi(Arg), OnShenQi(Arg), OnMainShenQi(Arg);
    void OnShenQiTask(Arg), OnRoleHeroInfo(Arg), OnJueXing(Arg), OnLianZhi(Arg), OnXueZhan(Arg);
    void OnXueZhanEmail(Arg), OnXueZhanBiWu(Arg), OnFriendInfo(Arg), OnXinShouJingYan(Arg), OnTianFu(Arg);
    void OnRoleInfo(Arg), OnBuZhen(Arg), OnZhuZhan(Arg), OnZhuZhanTask(Arg), OnGroupEveryTask(Arg);
    void OnGroupInfo(Arg), OnJiaYuan(Arg), OnZhenYingZhan(Arg), OnZhenYingZhanEmail(Arg);
    void OnZhenYingZhanTask(Arg), OnMoNiZhan(Arg), OnJiZi(Arg), OnBossHuoDongData2(Arg);
    void OnBossHuoDongMeInfo2(Arg), OnWeiMianZhanData(Arg), OnWeiMianZhanEmail(Arg), OnWeiMianZhanBiWu(Arg);
    void OnEquip(Arg), OnZhuanSheng6(Arg), OnZhanChang(Arg), OnKuangYeZhanChang(Arg), OnChengHao(Arg);
    void OnLeYuan(Arg), OnFeiJi(Arg), OnXinYangShenXiang(Arg);
    // Public, not registered.
    void OnQianDao(Arg) {}
    void OnZhenYingZhanBiWu(Arg a) { OnZhenYingZhan(a); }
    void OnShop(Arg a) { OnZhenYingZhan(a); }

    // Aggregates over the current campaign line-up.
    void UpdateHuoBanZhuangBeiUpPt();
    void UpdateHuoBanDanYaoPt();
    void UpdateHuoBanShenQiPt();
    void UpdateHuoBanZhuangBeiStrengthPt();
    void UpdateHuoBanJiBanPt();
    void UpdateHuoBanShengXingShengJiePt();
    void UpdateHuoBanSkillPt();
    void UpdateHuoBanZhuanSheng6Pt();
};
