#pragma once
#include <array>
#include <cstdint>

class HeroVo;
struct StaticHeroVo;

// The predicates behind the red dots: each reads the models, the tables and the server clock
// (UTC+8 calendar), changes nothing and answers whether something can be done now. A model or
// table row that is missing answers false (the missing model is logged once per run). Each one
// can be replaced by a patch script under "RedPointTool.<name>".
class RedPointTool {
public:
    // Heroes.
    static bool ZhuangBeiUp(const HeroVo& nowHero);
    static bool ZhuangBeiStrength(const HeroVo& nowHero);
    static bool DanYao(const HeroVo& nowHero);
    static bool JiBan(const StaticHeroVo& staticVo, const HeroVo& nowHero);
    static std::array<bool, 2> ShengXingShengJie(const HeroVo& nowHero); // [star-up, rank-up]
    static bool SkillLevelUp(const HeroVo& nowHero);
    static bool MainRoleSkill(const HeroVo& nowHero);
    static bool SkillZhuanJing(const HeroVo& heroVo);
    static bool JueXing(int32_t templateId);
    static bool JueXing();
    static bool ShenQi(int32_t templateId);
    static bool ZhuZhanCell(int32_t templateId);
    static bool BuZhen();

    // Features.
    static bool FeiJi();
    static bool TeShuFuBen();
    static bool FuBen();
    static bool QianDao();
    static bool LaoQu();
    static bool YouXiang();
    static bool Active7();
    static bool Active15();
    static bool ZhaoHuan();
    static bool JJC();
    static bool WuJin();
    static bool YueKa();
    static bool ShouChong();
    static bool Boss();
    static bool HuoDongBoss();
    static bool LaXiangFuBen();
    static bool Friend();
    static bool ZhuanSheng();
    static bool XinShouJingYan();
    static bool RenWu();
    static bool LeiChong();
    static bool MiGong();
    static bool TuJian();
    static bool TanSuo();
    static bool LaXiang();
    static bool LianZhi();
    static bool JiZi();
    static bool Dati();
    static bool ShenQi();
    static bool TianFu();
    static bool XinYangShenXiang();
    static bool LeYuan();
    static bool ZhuZhanBuZhen();
    static bool ZhuZhanZhuCheng();
    static bool JiaYuan();

    // Timed modes.
    static bool XueZhan();
    static bool XueZhanEmail();
    static bool XueZhanBiWu();
    static bool ZuDuiZhanTask();
    static bool ZuDuiZhanInfo();
    static bool ZuDuiZhanRequest();
    static bool ZuDuiZhan();
    static bool ZhenYingZhan();
    static bool ZhenYingZhanEmail();
    static bool ZhenYingZhanTask();
    static bool MoNiZhan();
    static bool ShuangMianHuoDongBoss();
    static bool WeiMianZhan();
    static bool WeiMianZhanEmail();
    static bool WeiMianZhanJueZhan();
    static bool WeiMianZhanTiaoZhengCiShu();
    static bool WeiMianZhanXuanBa();
    static bool ZhanChang();
    static bool KuangYeZhanChang();

    // The blood-arena schedule of this week in UTC+8 (type 1 bets open, 2 bets close, other
    // values the fights start), as the blood arena computes it; 0 before it is known.
    static int64_t XueZhanTargetTime(int32_t round, int32_t type);

    // Logs "name" as missing the first time in this run; returns false for the caller.
    static bool Missing(const char* name);
    static void ForgetMissing(); // tests
};
