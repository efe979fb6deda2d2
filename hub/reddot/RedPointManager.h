#pragma once

// The red-dot hub: one flag per feature that has something to do. The screens of the main hub
// read the flags in their own listeners; the predicates that set them come with the red-dot
// work, and until then every flag reads false.
class RedPointManager {
public:
    static RedPointManager* Instance();

    bool firstInit = true;
    // City view buttons.
    bool blLaXiang = false, blLaXiangFuBen = false, blBoss = false, blFuBen = false, blTeShuFuBen = false;
    bool blWuJin = false, blJJC = false, blZhaoHuan = false, blTuJian = false, blTanSuo = false;
    bool blShenQi = false, blLianZhi = false, blJueXing = false, blXueZhan = false, blXueZhanBiWu = false;
    bool blXueZhanEmail = false, blMiGong = false, blZhuZhanZhuCheng = false, blZuDuiZhan = false;
    bool blZuDuiZhanInfo = false, blZuDuiZhanRequest = false, blZuDuiZhanTask = false, blJiaYuan = false;
    bool blWeiMianZhan = false, blWeiMianZhanEmail = false, blWeiMianZhanJueZhan = false;
    bool blWeiMianZhanXuanBa = false, blZhanChang = false, blXinYangShenXiang = false;
    // Daily hub button of the top bar.
    bool blRenWu = false, blShouChong = false, blYueKa = false, blLeiChong = false, blDati = false;
    bool blQianDao = false, blActive15 = false, blXinShouJingYan = false, blActive7 = false;
    bool blHuoDongBoss = false, blShuangMianHuoDongBoss = false, blLaoQu = false, blZhenYingZhan = false;
    bool blMoNiZhan = false, blJiZi = false, blFriend = false, blYouXiang = false;
    bool blKuangYeZhanChang = false, blFeiJi = false;
    // The own character and the line-up heroes.
    bool blMainZhuangBeiStrength = false, blMainZhuangBeiUp = false, blMainDanYao = false;
    bool blMainRoleSkill = false, blTianFu = false, blMainShenQi = false, blLeYuan = false;
    bool blHeroJiBan = false, blHeroDanYao = false, blHeroShengXing = false, blHeroShengJie = false;
    bool blHeroZhuangBeiStrength = false, blHeroZhuangBeiUp = false, blHeroSkill = false, blBuZhen = false;
    bool blHeroShenQi = false, blZhuZhanBuZhen = false, blHeroZhuanSheng6 = false;

    // Registers the listeners (end of the start-up data) and drops them (player-data reset).
    void Init() { firstInit = false; }
    void Destroy() {}
};
